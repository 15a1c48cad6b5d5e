# Sourced by the libraries of both end-to-end tiers: what a case is made of whichever program it runs. A case has
# an X server of its own, counts its checks, waits for what the program does in its own time, finds windows by
# their titles, keeps screenshots, and at its end ends every process it started. The tier's library starts and
# drives its program, and defines e2e_stop, which ends that program and its helpers before the X server goes.

source "$(dirname "${BASH_SOURCE[0]}")/../wine/env.sh"  # xvfb_start, xvfb_stop

# The case's X server: the screen's size, more arguments for Xvfb, or another server started the same way. The
# starter takes the size and those arguments, exports DISPLAY and leaves its process in XVFB_PID for xvfb_stop.
E2E_SCREEN=1920x1080
E2E_XVFB_ARGS=()
E2E_X_START=xvfb_start
E2E_CHECKS=0
E2E_FAILED=0

# e2e_open: the artifacts' folder, a temporary folder for the case (E2E_TMP), its cleanup at exit and its X
# server; a server that does not start ends the case.
e2e_open() {
    mkdir -p "$E2E_ARTIFACTS"
    E2E_TMP=$(mktemp -d)
    trap e2e_cleanup EXIT
    "$E2E_X_START" "$E2E_SCREEN" "${E2E_XVFB_ARGS[@]}" || exit 1
}

e2e_cleanup() {
    e2e_stop
    xvfb_stop
    rm -rf "$E2E_TMP"
}

# Prints the report and gives the case's exit status.
e2e_finish() {
    echo "$((E2E_CHECKS - E2E_FAILED)) passed, $E2E_FAILED failed"
    ((E2E_FAILED == 0))
}

# check DESCRIPTION COMMAND...: the command's output is shown; its exit status is the verdict.
check() {
    local description=$1 output status
    shift
    output=$("$@" 2>&1)
    status=$?
    E2E_CHECKS=$((E2E_CHECKS + 1))
    if ((status == 0)); then
        echo "ok   $description"
    else
        E2E_FAILED=$((E2E_FAILED + 1))
        echo "FAIL $description (exit status $status)"
    fi
    [[ -n $output ]] && sed 's/^/     /' <<<"$output"
    return "$status"
}

# expect_lines DESCRIPTION COMMAND... -- LINE...: every LINE is among the command's output lines.
expect_lines() {
    local description=$1
    shift
    check "$description" shows_lines "$@"
}

# shows_lines COMMAND... -- LINE...: true when every LINE is among the command's output lines; otherwise it
# tells what is missing and what came.
shows_lines() {
    local command=() output missing=() line
    while [[ $1 != -- ]]; do
        command+=("$1")
        shift
    done
    shift
    output=$("${command[@]}" 2>&1)
    for line in "$@"; do
        grep -qxF -- "$line" <<<"$output" || missing+=("$line")
    done
    if ((${#missing[@]} > 0)); then
        printf 'missing: %s\n' "${missing[@]}"
        printf 'got:\n%s\n' "$output"
        return 1
    fi
}

# Microseconds since the epoch. The shell writes the clock with the locale's decimal separator.
now_us() {
    echo "${EPOCHREALTIME//[.,]/}"
}

# within SECONDS COMMAND...: the command, asked again and again until it succeeds or the whole seconds have
# passed, for what the program does in its own time after a gesture; the last answer is shown.
within() {
    local end=$(($(now_us) + $1 * 1000000)) output status
    shift
    while :; do
        output=$("$@" 2>&1)
        status=$?
        ((status == 0 || $(now_us) >= end)) && break
        sleep 0.1
    done
    [[ -n $output ]] && printf '%s\n' "$output"
    return "$status"
}

# wait_for DESCRIPTION SECONDS COMMAND...: the check of what a step does, given that long to come true.
wait_for() {
    local description=$1 seconds=$2
    shift 2
    check "$description" within "$seconds" "$@"
}

# not COMMAND...: for a state that must end, the command must stop succeeding.
not() {
    ! "$@"
}

# viewable WINDOW...: those of the X windows that are viewable, one a line; fails when none is. xdotool's own
# --onlyvisible can crash on a window that goes away while it looks, so each window is asked on its own.
viewable() {
    local window found=1
    for window in "$@"; do
        if xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            echo "$window"
            found=0
        fi
    done
    return "$found"
}

# visible_window PATTERN: the viewable windows whose title matches.
visible_window() {
    viewable $(xdotool search --name "$1" 2>/dev/null)
}

# first_window PATTERN: the first of them; fails when there is none.
first_window() {
    local windows
    windows=$(visible_window "$1") || return 1
    echo "${windows%%$'\n'*}"
}

# The windows both programs show, by the titles they give them.
RULER_TITLE='^Form1$'
DIALOG_TITLE='^Параметры линейки$'
ABOUT_TITLE='^О Программе'
WARNING_TITLE='^Ортело$'

ruler_window() {
    first_window "$RULER_TITLE"
}

dialog_window() {
    first_window "$DIALOG_TITLE"
}

# save_screen NAME: the whole screen, kept as E2E_ARTIFACTS/NAME.png for a person to look at.
save_screen() {
    import -window root "$E2E_ARTIFACTS/$1.png" && echo "screenshot: $E2E_ARTIFACTS/$1.png"
}
