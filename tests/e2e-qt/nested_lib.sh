# Sourced by the cases that run the ruler in a Wayland session nested on Xvfb, through that session's
# XWayland: gnome (mutter), kde (kwin_wayland) or weston. The pointer and the keys come from outside, through
# the outer X server (OUTER), as a person's would; the windows are looked up inside XWayland (INNER). A session
# that cannot start fails the case and says so.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${ORTELO_BIN:?} ${X11_PROBE:?} ${X11_WITNESS:?} ${E2E_ARTIFACTS:?}"
export LANG=${E2E_LANG:-C.UTF-8}
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY
SESSION=

e2e_stop() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
    done
    # The session runs in a process group of its own: its compositor, XWayland and their helpers.
    [[ -z $SESSION ]] || kill -- "-$SESSION" 2>/dev/null
}

# nested_begin DESKTOP: the outer X server, the session on it and the display its XWayland serves.
nested_begin() {
    DESKTOP=$1
    e2e_open
    OUTER=$DISPLAY
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    SESSION_LOG=$E2E_TMP/session.log
    SOCKET=wayland-e2e-$$
    case $DESKTOP in
        gnome)
            export MUTTER_DEBUG_DUMMY_MODE_SPECS=$E2E_SCREEN
            session_start dbus-run-session -- mutter --nested --wayland
            ;;
        kde)
            # A copy of the program without the file capability it is installed with, which a container may
            # refuse to run; kwin finds its platform plugin by the program's name.
            mkdir "$E2E_TMP/bin" && cp "$(command -v kwin_wayland)" "$E2E_TMP/bin/"
            session_start dbus-run-session -- "$E2E_TMP/bin/kwin_wayland" --x11-display "$OUTER" --xwayland \
                --socket "$SOCKET" --width "${E2E_SCREEN%x*}" --height "${E2E_SCREEN#*x}" \
                --exit-with-session "sh -c 'echo \$DISPLAY >$E2E_TMP/display; exec sleep 1d'"
            ;;
        weston)
            session_start weston --backend=x11-backend.so --xwayland --width="${E2E_SCREEN%x*}" \
                --height="${E2E_SCREEN#*x}" --socket="$SOCKET" --idle-time=0
            ;;
        *)
            echo "no desktop named '$DESKTOP' (gnome, kde or weston)" >&2
            exit 2
            ;;
    esac
    if ! check "the $DESKTOP session serves XWayland" within 20 inner_display; then
        sed 's/^/    /' "$SESSION_LOG"
        e2e_finish
        exit
    fi
    INNER=$(inner_display)
    if [[ $DESKTOP == gnome ]]; then
        SOCKET=$(grep -o "Using Wayland display name '[^']*'" "$SESSION_LOG" | grep -o "wayland-[^']*")
        XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
        export XAUTHORITY
    fi
}

# session_start COMMAND...: the compositor in a process group of its own, its output in the log.
session_start() {
    setsid "$@" </dev/null >"$SESSION_LOG" 2>&1 &
    SESSION=$!
}

# The display XWayland serves, once the session says it.
inner_display() {
    local display
    case $DESKTOP in
        gnome) display=$(grep -o 'Using public X11 display :[0-9]*' "$SESSION_LOG" | grep -o ':[0-9]*$') ;;
        kde) display=$(cat "$E2E_TMP/display" 2>/dev/null) ;;
        weston) display=$(grep -o 'xserver listening on display :[0-9]*' "$SESSION_LOG" | grep -o ':[0-9]*$') ;;
    esac
    [[ -n $display ]] && echo "$display"
}

outside() {
    DISPLAY=$OUTER xdotool "$@"
}

inside() {
    DISPLAY=$INNER "$@"
}

# The bare desktop, before the ruler: what the screen checks compare with.
bare_screen() {
    sleep 1
    DISPLAY=$OUTER import -window root "$E2E_TMP/bare.png"
}

# nested_ruler_start: the ruler as the session would start it, in a Wayland session where it chooses XWayland
# by itself; RULER is its window.
nested_ruler_start() {
    inside env WAYLAND_DISPLAY="$SOCKET" XDG_SESSION_TYPE=wayland "$ORTELO_BIN" </dev/null >"$E2E_TMP/stdout" \
        2>"$E2E_TMP/stderr" &
    RULER_PID=$!
    E2E_PIDS+=("$RULER_PID")
    wait_for "the ruler is shown" 10 inside xdotool search --name "$RULER_TITLE"
    RULER=$(inside xdotool search --name "$RULER_TITLE" | head -n 1)
    check "it says it runs through XWayland" grep 'running through XWayland' "$E2E_TMP/stderr"
    # weston shows a new window once something on its screen changes.
    outside mousemove 1800 1000
    # A screenshot of mutter's screen takes ImageMagick seconds: the checks of the screen wait for two. weston
    # places a new window where it likes, and the ruler's is no bigger than the ruler: it may be anywhere.
    if [[ $DESKTOP == weston ]]; then
        wait_for "its face is on the screen" 15 not pixels_like bare 0 0 "${E2E_SCREEN%x*}" "${E2E_SCREEN#*x}"
    else
        wait_for "its face is on the screen" 15 not pixels_like bare 700 480 520 120
    fi
}

# pixels_like NAME X Y WIDTH HEIGHT: that part of the screen is as it was in the screenshot NAME, taken of the
# bare desktop: nothing of a ruler, a slab or a trail is left there.
pixels_like() {
    local differing
    DISPLAY=$OUTER import -window root "$E2E_TMP/now.png" || return 1
    differing=$(compare -metric AE -fuzz 10% -extract "$4x$5+$2+$3" "$E2E_TMP/$1.png" "$E2E_TMP/now.png" null: 2>&1)
    echo "$differing pixels differ"
    ((${differing%% *} < 50))
}

# face_placed: around where the program puts the ruler at its start, 771,502 378x76 on this screen, the screen
# differs from the bare desktop in that box and nowhere else.
face_placed() {
    local box
    DISPLAY=$OUTER import -window root "$E2E_TMP/now.png" || return 1
    box=$(convert "$E2E_TMP/bare.png" "$E2E_TMP/now.png" -crop 1000x400+460+340 +repage -compose difference \
        -composite -threshold 10% -format '%@' info:)
    echo "it differs in ${box:-nothing} of 1000x400+460+340"
    # A pixel less on each side where the outline is as dark as the desktop.
    awk -v box="$box" 'BEGIN {
        n = split(box, v, /[x+]/)
        d[1] = 378 - v[1]; d[2] = 76 - v[2]; d[3] = v[3] - 311; d[4] = v[4] - 162
        exit !(n == 4 && d[1] >= 0 && d[1] <= 2 && d[2] >= 0 && d[2] <= 2 && d[3] >= 0 && d[3] <= 1 && d[4] >= 0 && d[4] <= 1)
    }'
}
