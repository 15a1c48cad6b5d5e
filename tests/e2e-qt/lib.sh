# Sourced by the native end-to-end cases. A case has an X server of its own with a window manager (openbox)
# and, unless it asks for none, a tray host (trayer); it runs the real ortelo, drives it with xdotool, looks at
# it with x11_probe and ends every process it started. ctest passes ORTELO_BIN, X11_PROBE and E2E_ARTIFACTS.

source "$(dirname "${BASH_SOURCE[0]}")/../wine/env.sh"  # xvfb_start, xvfb_stop

E2E_CHECKS=0
E2E_FAILED=0
E2E_PIDS=()

# qt_begin [--no-tray]: the screen, its window manager and its notification area.
qt_begin() {
    : "${ORTELO_BIN:?} ${X11_PROBE:?} ${E2E_ARTIFACTS:?}"
    export LANG=${E2E_LANG:-C.UTF-8}
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    mkdir -p "$E2E_ARTIFACTS"
    E2E_TMP=$(mktemp -d)
    trap qt_cleanup EXIT
    xvfb_start 1920x1080 || exit 1
    background openbox
    wait_for "the window manager runs" 100 xprop -root _NET_SUPPORTING_WM_CHECK
    if [[ ${1:-} != --no-tray ]]; then
        tray_host_start
    fi
}

tray_host_start() {
    background trayer --edge top --align right --widthtype pixel --width 100 --heighttype pixel --height 24
    TRAY_HOST=$!
    wait_for "the tray host runs" 100 xdotool search --onlyvisible --class '^trayer$'
}

qt_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
    done
    xvfb_stop
    rm -rf "$E2E_TMP"
}

# background COMMAND...: started quietly and ended with the case.
background() {
    "$@" </dev/null >>"$E2E_TMP/background.log" 2>&1 &
    E2E_PIDS+=($!)
}

qt_finish() {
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
        echo "ok: $description"
    else
        E2E_FAILED=$((E2E_FAILED + 1))
        echo "FAILED: $description"
    fi
    [[ -n $output ]] && sed 's/^/    /' <<<"$output"
    return "$status"
}

# wait_for DESCRIPTION TENTHS COMMAND...: a bounded wait for what a step does, then its check.
wait_for() {
    local description=$1 tenths=$2 tries
    shift 2
    for ((tries = 1; tries < tenths; tries++)); do
        "$@" >/dev/null 2>&1 && break
        sleep 0.1
    done
    check "$description" "$@"
}

# The same, for a state that must end: the command must stop succeeding.
not() {
    ! "$@"
}

# ruler_start [ARGUMENT...]: starts the ruler with these arguments; RULER is its window, RULER_PID its process.
ruler_start() {
    "$ORTELO_BIN" "$@" </dev/null >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
    RULER_PID=$!
    E2E_PIDS+=("$RULER_PID")
    wait_for "the ruler is shown" 100 visible_window '^Form1$'
    RULER=$(visible_window '^Form1$' | head -n 1)
}

visible_window() {
    xdotool search --onlyvisible --name "$1"
}

# The ruler's shape and face are those the core gives for the same start and input: expect STEP...
# (steps as x11_probe reads them), with RULER_ARG the command line. Waits for the last input to take effect.
expect() {
    wait_for "the ruler's shape and face after: ${*:-start}" 30 "$X11_PROBE" expect "$RULER" --arg "${RULER_ARG:-}" "$@"
}

# shot NAME: a screenshot of the whole screen into the artifacts.
shot() {
    import -window root "$E2E_ARTIFACTS/qt-$1.png"
}

# The program's own small windows, named as the program is: its open popup menus stand on the root, its
# notification icon inside the tray host.
own_windows() {
    xdotool search --all --onlyvisible "$@" --name '^ortelo$' --class '^ortelo$' | sort
}

popup_open() {
    [[ -n $(own_windows --maxdepth 1) ]]
}

tray_icon() {
    local icon
    icon=$(comm -13 <(own_windows --maxdepth 1) <(own_windows))
    [[ -n $icon ]] && echo "$icon"
}

tray_click() {
    xdotool mousemove --window "$(tray_icon | head -n 1)" 11 11 click "$1"
}

process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# ruler_menu X Y KEYS...: the ruler's menu opened by a right click there and worked with the keys.
ruler_menu() {
    xdotool mousemove "$1" "$2" click 3
    shift 2
    wait_for "the ruler's menu is open" 30 popup_open
    xdotool key "$@"
}

# tray_menu KEYS...: the icon's menu, worked with the keys.
tray_menu() {
    tray_click 3
    wait_for "the icon's menu is open" 30 popup_open
    xdotool key "$@"
}
