#!/bin/bash
# nested.sh DESKTOP: the ruler in a nested Wayland session (nested_lib.sh). Outside the ruler the desktop
# shows, a drag leaves no trail, and clicks and keys meant for a window beside the ruler reach it, before
# and after the ruler was clicked and dragged.
source "$(dirname "$0")/nested_lib.sh"
nested_begin "$1"

witness_got() {
    grep -qx "$1" "$E2E_TMP/witness"
}

start_shape() {
    inside "$X11_PROBE" shape "$RULER" | grep 'bounding box 2,2 378x76,'
}

focus_on() {
    [[ $(inside xdotool getwindowfocus) == "$1" ]]
}

# A witness beside where the ruler will lie, under the ruler's window but outside its shape, and under the
# ruler's left end.
inside "$X11_WITNESS" witness 100 100 800 500 >"$E2E_TMP/witness" 2>&1 &
E2E_PIDS+=($!)
wait_for "the witness window is shown" 10 inside xdotool search --name '^witness$'
bare_screen
nested_ruler_start
DISPLAY=$OUTER shot "nested-$DESKTOP-start"
# weston places a window of its own accord, wherever the program puts it: there only the shape can be checked.
if [[ $DESKTOP == weston ]]; then
    wait_for "its X shape is the ruler's at its start" 5 start_shape
else
    wait_for "it lies where the program put it" 15 face_placed
    wait_for "its X shape and its face are those the program gives at its start" 5 inside "$X11_PROBE" expect "$RULER"
fi
wait_for "outside the ruler the desktop shows, far from it" 15 pixels_like bare 1300 850 400 150
# None of these sessions runs a notification area: the ruler cannot be hidden, and says so.
check "the ruler says the session has no notification area" grep 'no notification area' "$E2E_TMP/stderr"
if [[ $DESKTOP == weston ]]; then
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
DISPLAY=$OUTER shot "nested-$DESKTOP-dragged"
wait_for "the drag leaves no trail where the ruler was" 15 pixels_like bare 770 500 300 60

outside mousemove 1300 740 mousedown 2
for step in 1 2 3 4 5; do
    outside mousemove 1300 $((740 - 40 * step))
    sleep 0.1
done
outside mouseup 2
sleep 0.5
DISPLAY=$OUTER shot "nested-$DESKTOP-turned"
wait_for "nor does the turn, beside the witness" 15 pixels_like bare 150 200 300 150
outside mousemove 300 250 click 1
sleep 0.5
outside type c
wait_for "after the drag and the turn, a key beside the ruler reaches the window there" 3 \
    witness_got "key c"
qt_finish
