#!/bin/bash
# nested.sh DESKTOP: the ruler in a Wayland session nested on Xvfb, through that session's XWayland: gnome
# (mutter), kde (kwin_wayland) or weston. The pointer and the keys come from outside, through the outer X
# server, as a person's would; the windows are looked up inside XWayland. Outside the ruler the desktop
# shows, a drag leaves no trail, and clicks and keys meant for a window beside the ruler reach it, before
# and after the ruler was clicked and dragged. A session that cannot start fails the case and says so.
source "$(dirname "$0")/lib.sh"
desktop=$1
: "${ORTELO_BIN:?} ${X11_WITNESS:?} ${E2E_ARTIFACTS:?}"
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

e2e_open
OUTER=$DISPLAY
export XDG_RUNTIME_DIR=$E2E_TMP/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
log=$E2E_TMP/session.log

# session_start COMMAND...: the compositor in a process group of its own, its output in the log.
session_start() {
    setsid "$@" </dev/null >"$log" 2>&1 &
    SESSION=$!
}

# The display XWayland serves, once the session says it.
inner_display() {
    local display
    case $desktop in
        gnome) display=$(grep -o 'Using public X11 display :[0-9]*' "$log" | grep -o ':[0-9]*$') ;;
        kde) display=$(cat "$E2E_TMP/display" 2>/dev/null) ;;
        weston) display=$(grep -o 'xserver listening on display :[0-9]*' "$log" | grep -o ':[0-9]*$') ;;
    esac
    [[ -n $display ]] && echo "$display"
}

case $desktop in
    gnome)
        export MUTTER_DEBUG_DUMMY_MODE_SPECS=$E2E_SCREEN
        session_start dbus-run-session -- mutter --nested --wayland
        ;;
    kde)
        # A copy of the program without the file capability it is installed with, which a container may
        # refuse to run; kwin finds its platform plugin by the program's name.
        mkdir "$E2E_TMP/bin" && cp "$(command -v kwin_wayland)" "$E2E_TMP/bin/"
        session_start dbus-run-session -- "$E2E_TMP/bin/kwin_wayland" --x11-display "$OUTER" --xwayland \
            --socket "wayland-e2e-$$" --width "${E2E_SCREEN%x*}" --height "${E2E_SCREEN#*x}" \
            --exit-with-session "sh -c 'echo \$DISPLAY >$E2E_TMP/display; exec sleep 1d'"
        ;;
    weston)
        session_start weston --backend=x11-backend.so --xwayland --width="${E2E_SCREEN%x*}" \
            --height="${E2E_SCREEN#*x}" --socket="wayland-e2e-$$" --idle-time=0
        ;;
    *)
        echo "nested.sh: no desktop named '$desktop' (gnome, kde or weston)" >&2
        exit 2
        ;;
esac
if ! check "the $desktop session serves XWayland" within 20 inner_display; then
    sed 's/^/    /' "$log"
    e2e_finish
    exit
fi
INNER=$(inner_display)
if [[ $desktop == gnome ]]; then
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
    export XAUTHORITY
fi
outside() { DISPLAY=$OUTER xdotool "$@"; }
inside() { DISPLAY=$INNER "$@"; }
# A screenshot of mutter's screen takes ImageMagick seconds: the checks of the screen wait long enough for two.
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
witness_got() {
    grep -qx "$1" "$E2E_TMP/witness"
}
focus_on() {
    [[ $(inside xdotool getwindowfocus) == "$1" ]]
}

# A witness beside where the ruler will lie, under the ruler's window but outside its shape, and under the
# ruler's left end.
inside "$X11_WITNESS" witness 100 100 800 500 >"$E2E_TMP/witness" 2>&1 &
E2E_PIDS+=($!)
wait_for "the witness window is shown" 10 inside xdotool search --name '^witness$'
sleep 1
DISPLAY=$OUTER import -window root "$E2E_TMP/bare.png"

# The ruler as the session would start it: in a Wayland session, where it chooses XWayland by itself.
socket=$(grep -o "Using Wayland display name '[^']*'" "$log" | grep -o "wayland-[^']*")
inside env WAYLAND_DISPLAY="${socket:-wayland-e2e-$$}" XDG_SESSION_TYPE=wayland "$ORTELO_BIN" </dev/null >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
RULER_PID=$!
E2E_PIDS+=("$RULER_PID")
wait_for "the ruler is shown" 10 inside xdotool search --name "$RULER_TITLE"
RULER=$(inside xdotool search --name "$RULER_TITLE" | head -n 1)
# weston shows a new window once something on its screen changes.
outside mousemove 1800 1000
wait_for "its face is on the screen" 15 not pixels_like bare 700 480 520 120
DISPLAY=$OUTER shot "nested-$desktop-start"
# weston places a window of its own accord, 64 pixels right of and below where the program puts the ruler.
[[ $desktop == weston ]] || wait_for "it lies where the program put it" 15 face_placed
wait_for "its X shape and its face are those the program gives at its start" 5 inside "$X11_PROBE" expect "$RULER"
wait_for "outside the ruler the desktop shows, far from it" 15 pixels_like bare 1300 850 400 150
check "the ruler says it runs through XWayland" grep 'running through XWayland' "$E2E_TMP/stderr"
# None of these sessions runs a notification area: the ruler cannot be hidden, and says so.
check "the ruler says the session has no notification area" grep 'no notification area' "$E2E_TMP/stderr"
if [[ $desktop == weston ]]; then
    qt_finish
    exit
fi
wait_for "and the window beside it" 15 pixels_like bare 150 200 300 150

outside mousemove 300 250 click 1
sleep 0.5
outside type a
wait_for "a click and a key beside the ruler reach the window there" 3 witness_got "key a"
wait_for "the ruler stays over that window, which the click raised" 15 face_placed

outside mousemove 960 540 click 1
wait_for "a click on the ruler gives it the keyboard" 3 focus_on "$RULER"
outside mousemove 300 250 click 1
sleep 0.5
outside type b
wait_for "after the ruler was clicked, a click and a key beside it reach the window there" 3 \
    witness_got "key b"

outside mousemove 960 540 mousedown 1
for step in 1 2 3 4 5; do
    outside mousemove $((960 + 40 * step)) $((540 + 40 * step))
    sleep 0.1
done
outside mouseup 1
sleep 0.5
DISPLAY=$OUTER shot "nested-$desktop-dragged"
wait_for "the drag leaves no trail where the ruler was" 15 pixels_like bare 770 500 300 60

outside mousemove 1300 740 mousedown 2
for step in 1 2 3 4 5; do
    outside mousemove 1300 $((740 - 40 * step))
    sleep 0.1
done
outside mouseup 2
sleep 0.5
DISPLAY=$OUTER shot "nested-$desktop-turned"
wait_for "nor does the turn, beside the witness" 15 pixels_like bare 150 200 300 150
outside mousemove 300 250 click 1
sleep 0.5
outside type c
wait_for "after the drag and the turn, a key beside the ruler reaches the window there" 3 \
    witness_got "key c"
qt_finish
