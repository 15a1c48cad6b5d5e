# Sourced by the end-to-end cases of the native program: on its own X server with a window manager and, unless
# it asks for none, a notification area, a case runs the real ortelo, drives it with xdotool, looks at it with
# x11_probe and ends every process it started. ctest passes ORTELO_BIN, X11_PROBE and E2E_ARTIFACTS; E2E_WM
# chooses the desktop: openbox with trayer as the tray host (the default), or fluxbox with the systray of its own
# toolbar. E2E_DPI gives the desktop's Xft.dpi, as a desktop's settings give it to its programs (96 unless told).

source "$(dirname "${BASH_SOURCE[0]}")/../lib/e2e_common.sh"

E2E_PIDS=()

E2E_WM=${E2E_WM:-openbox}

# qt_begin [--no-tray]: the screen, its window manager and its notification area. The screen is Xvfb's unless
# E2E_X_START names another server's start, which takes the screen's size, exports DISPLAY and leaves its
# process in XVFB_PID for xvfb_stop.
qt_begin() {
    : "${ORTELO_BIN:?} ${X11_PROBE:?} ${E2E_ARTIFACTS:?}"
    export LANG=${E2E_LANG:-C.UTF-8}
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    e2e_open
    case $E2E_WM in
        openbox)
            helper_start "the window manager runs" wm_up openbox
            [[ ${1:-} == --no-tray ]] || tray_host_start
            ;;
        fluxbox) fluxbox_start "${1:-}" ;;
        *)
            echo "E2E_WM: no desktop named '$E2E_WM' (openbox or fluxbox)" >&2
            exit 2
            ;;
    esac
    # Once the window manager holds the server: a server whose last client leaves starts afresh, without it.
    [[ -z ${E2E_DPI:-} ]] || echo "Xft.dpi: $E2E_DPI" | xrdb -merge
}

# fluxbox_start [--no-tray]: fluxbox with its toolbar along the bottom, the systray in it unless none is asked
# for, its usual keys, and no wallpaper, so that the bare screen stays black. Its home is the case's own: an
# init file of an older version, or none, fluxbox replaces with its defaults.
fluxbox_start() {
    local tools="iconbar, systemtray" home=$E2E_TMP/fluxbox
    [[ $1 == --no-tray ]] && tools=iconbar
    mkdir -p "$home/.fluxbox"
    echo 'background: none' >"$home/.fluxbox/overlay"
    cat >"$home/.fluxbox/init" <<EOF
session.configVersion: 13
session.keyFile: /etc/X11/fluxbox/keys
session.styleFile: /usr/share/fluxbox/styles/Squared_for_Debian
session.styleOverlay: ~/.fluxbox/overlay
session.screen0.toolbar.tools: $tools
session.screen0.toolbar.widthPercent: 100
EOF
    helper_start "the window manager runs" wm_up env HOME="$home" fluxbox
    WM_PID=$HELPER_PID
    [[ $1 == --no-tray ]] || wait_for "its toolbar is up" 5 fluxbox_toolbar
}

# Under fluxbox the notification area is the window manager's own: it comes and goes with a fluxbox started
# again, with its systray or without.
fluxbox_restart() {
    kill "$WM_PID"
    wait "$WM_PID" 2>/dev/null
    wait_for "the window manager has gone" 3 not wm_up
    fluxbox_start "$@"
}

# fluxbox's toolbar, known by its role among the windows on the root.
fluxbox_toolbar() {
    local window
    for window in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
        if xprop -id "$window" WM_WINDOW_ROLE 2>/dev/null | grep -q '"fluxbox-toolbar"'; then
            viewable "$window"
            return
        fi
    done
    return 1
}

# helper_start DESCRIPTION READY COMMAND...: a helper of the desktop, started again when it did not come up:
# on a loaded machine a fresh X server can refuse a client that connects early.
helper_start() {
    local description=$1 ready=$2 attempt tries
    shift 2
    for ((attempt = 0; attempt < 3; attempt++)); do
        background "$@"
        HELPER_PID=$!
        for ((tries = 0; tries < 50; tries++)); do
            "$ready" >/dev/null 2>&1 && break 2
            kill -0 "$HELPER_PID" 2>/dev/null || break
            sleep 0.1
        done
        kill "$HELPER_PID" 2>/dev/null
    done
    check "$description" "$ready"
}

# Before any window manager ran, xprop answers "no such atom on any window": only a window id counts, and one
# that a window manager ended before left behind does not.
wm_up() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK | grep -o 'window id # 0x[0-9a-f]*') &&
        xwininfo -id "${check##* }" >/dev/null && echo "$check" && kill -0 "$HELPER_PID"
}

tray_host_start() {
    if [[ $E2E_WM == fluxbox ]]; then
        fluxbox_restart
        return
    fi
    helper_start "the tray host runs" tray_host_up \
        trayer --edge top --align right --widthtype pixel --width 100 --heighttype pixel --height 24
    TRAY_HOST=$HELPER_PID
}

tray_host_stop() {
    if [[ $E2E_WM == fluxbox ]]; then
        fluxbox_restart --no-tray
        return
    fi
    kill "$TRAY_HOST"
    wait "$TRAY_HOST" 2>/dev/null
}

tray_host_up() {
    viewable $(xdotool search --class '^trayer$' 2>/dev/null) && kill -0 "$HELPER_PID"
}

# The ruler, the window manager and the tray host.
e2e_stop() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
    done
}

# background COMMAND...: started quietly and ended with the case.
background() {
    "$@" </dev/null >>"$E2E_TMP/background.log" 2>&1 &
    E2E_PIDS+=($!)
}

qt_finish() {
    if ((E2E_FAILED > 0)) && [[ -s $E2E_TMP/background.log ]]; then
        echo "what the window manager and the tray host said:"
        sed 's/^/    /' "$E2E_TMP/background.log"
    fi
    e2e_finish
}

# ruler_start [ARGUMENT...]: starts the ruler with these arguments; RULER is its window, RULER_PID its process.
ruler_start() {
    "$ORTELO_BIN" "$@" </dev/null >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
    RULER_PID=$!
    E2E_PIDS+=("$RULER_PID")
    wait_for "the ruler is shown" 10 ruler_window
    RULER=$(ruler_window)
}

# The ruler's shape and face are those the core gives for the same start and input: expect STEP...
# (steps as x11_probe reads them), with RULER_ARG the command line. Waits for the last input to take effect.
expect() {
    wait_for "the ruler's shape and face after: ${*:-start}" 5 \
        "$X11_PROBE" expect "$RULER" --tpp "$(screen_tpp)" --arg "${RULER_ARG:-}" "$@"
}

# ruler_active: the window manager holds the ruler as its active window, the one its Alt+F4 closes.
ruler_active() {
    [[ $(xdotool getactivewindow 2>/dev/null) == "$(first_window "$RULER_TITLE")" ]]
}

# wm_close_ruler: a click on the ruler at 900,540, then the window manager's close of it, which leaves the dialog,
# the icon and the process. The close goes to the window active when the keys arrive: the click's activation
# must have come first.
wm_close_ruler() {
    xdotool mousemove 900 540 click 1
    wait_for "a click makes the ruler the active window" 3 ruler_active
    xdotool key alt+F4
    wait_for "the window manager's close closes the ruler" 3 not visible_window "$RULER_TITLE"
}

# The twips per pixel the program reads from its screen: 1440 an inch at the desktop's Xft.dpi.
screen_tpp() {
    local dpi
    dpi=$(xrdb -query | awk '$1 == "Xft.dpi:" { print $2 }')
    awk -v dpi="${dpi:-96}" 'BEGIN { print 1440 / dpi }'
}

# The desktop's pixels for one at 96 DPI.
DPI_SCALE=$(awk -v dpi="${E2E_DPI:-96}" 'BEGIN { print dpi / 96 }')

# at_dpi X Y: a point of the screen at 96 DPI where it lies at the desktop's DPI, the screen's centre staying
# where it is: what lay on the ruler lies on the same part of it.
at_dpi() {
    awk -v x="$1" -v y="$2" -v s="$DPI_SCALE" 'BEGIN { printf "%d %d\n", 960 + (x - 960) * s + 0.5, 540 + (y - 540) * s + 0.5 }'
}

# shot NAME: a screenshot of the whole screen into the artifacts.
shot() {
    local desktop=
    [[ $E2E_WM == openbox ]] || desktop+=$E2E_WM-
    [[ -z ${E2E_DPI:-} ]] || desktop+=${E2E_DPI}dpi-
    save_screen "qt-$desktop$1"
}

# The program's viewable windows (found by their class: Qt names its menus and icon in _NET_WM_NAME only).
# With --maxdepth 1 those that stand on the root, unmanaged: its open popup menus.
own_windows() {
    viewable $(xdotool search "$@" --class '^ortelo$' 2>/dev/null)
}

popup_open() {
    own_windows --maxdepth 1
}

# The program's window inside the notification area: its icon, in trayer's panel or in fluxbox's toolbar.
tray_icon() {
    local toolbar
    if [[ $E2E_WM == fluxbox ]] && toolbar=$(fluxbox_toolbar); then
        xwininfo -id "$toolbar" -tree | awk '/\("ortelo" "ortelo"\)/ { print $1; found = 1; exit } END { exit !found }' &&
            return
    fi
    xwininfo -root -tree | awk '
        /\("panel" "trayer"\)/ { match($0, /^ */); depth = RLENGTH; inPanel = 1; next }
        inPanel { match($0, /^ */); if (RLENGTH <= depth) inPanel = 0 }
        inPanel && /\("ortelo" "ortelo"\)/ { print $1; found = 1; exit }
        END { exit !found }'
}

tray_click() {
    xdotool mousemove --window "$(tray_icon | head -n 1)" 11 11 click "$1"
}

# screen_bare X Y WIDTH HEIGHT: that part of the screen shows the bare black root, nothing of a ruler.
screen_bare() {
    local mean
    mean=$(import -window root -crop "$3x$4+$1+$2" -format '%[fx:int(255*mean)]' info:) || return 1
    echo "mean grey $mean"
    ((mean < 8))
}

# The icon's pixels in the tray host: a picture of several colours, not an empty slot.
icon_painted() {
    local colours
    colours=$(import -window "$(tray_icon)" -format %k info:) || return 1
    echo "$colours colours"
    ((colours >= 4))
}

# A second press on the icon within Qt's double-click time (400 ms) would be a double-click, which the ruler
# leaves alone as on Windows: presses meant one by one wait longer than that.
DOUBLE_CLICK_PAUSE=0.6

process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# program_ends DESCRIPTION: the ruler's process ends soon, and with exit status 0.
program_ends() {
    local status="none: it still runs"
    wait_for "$1" 3 process_ended "$RULER_PID"
    if process_ended "$RULER_PID"; then
        wait "$RULER_PID"
        status=$?
    fi
    check "with exit status 0" test "$status" = 0
}

# ruler_menu X Y KEYS...: the ruler's menu opened by a right click there and worked with the keys.
ruler_menu() {
    xdotool mousemove "$1" "$2" click 3
    shift 2
    wait_for "the ruler's menu is open" 3 popup_open
    xdotool key "$@"
}

# tray_menu KEYS...: the icon's menu, worked with the keys.
tray_menu() {
    tray_click 3
    wait_for "the icon's menu is open" 3 popup_open
    xdotool key "$@"
}
