#!/bin/bash
# command_options.sh VERSION: "--help" and "--version" as the only argument are answered with no display at
# all, with exit status 0; any other command line is an angle, for which the program needs a display.
source "$(dirname "$0")/lib.sh"
: "${ORTELO_BIN:?}"

# answers EXPECTED_LINE ARGUMENT...: with no display the program prints that line among others and exits 0.
answers() {
    local expected=$1 output
    shift
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$ORTELO_BIN" "$@" 2>&1) || return 1
    echo "$output"
    grep -qxF -- "$expected" <<<"$output"
}

# needs_display ARGUMENT...: the program takes these as its angle, and without a display cannot start.
needs_display() {
    ! env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$ORTELO_BIN" "$@" </dev/null >/dev/null 2>&1
}

check "--version prints the version" answers "Ортело $1" --version
check "--help prints the usage" answers "Использование: ortelo [УГОЛ]" --help
for arguments in "--version 45" "--help --version" "--Version" "-h" "45"; do
    # shellcheck disable=SC2086  # each case is its words
    check "'$arguments' is the angle" needs_display $arguments
done
qt_finish
