#!/bin/bash
# No display to open: one line on the error stream that names the display tried, and exit status 1, with no
# abort and no wait.
source "$(dirname "$0")/lib.sh"
qt_begin --no-tray

# no_display DESCRIPTION SAID ENV-ARGUMENT...: the program started under `env ENV-ARGUMENT...`.
no_display() {
    local description=$1 said=$2 status
    shift 2
    env "$@" timeout 30 "$ORTELO_BIN" 45 </dev/null >"$E2E_TMP/out" 2>"$E2E_TMP/err"
    status=$?
    check "$description: exit status 1" test "$status" -eq 1
    check "$description: one line on the error stream" test "$(grep -vc XDG_RUNTIME_DIR "$E2E_TMP/err")" -eq 1
    check "$description: it says which display" grep -qF "$said" "$E2E_TMP/err"
}

no_display "DISPLAY unset" "DISPLAY не задана" -u DISPLAY
no_display "DISPLAY empty" "DISPLAY не задана" DISPLAY=
no_display "no X server on the display" "«:12345»" DISPLAY=:12345
no_display "a display name that means nothing" "«nonsense»" DISPLAY=nonsense
qt_finish
