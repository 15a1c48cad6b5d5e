#!/bin/bash
# The ruler moved, turned, lengthened and marked by the pointer and the keys, as a person does it: after each
# gesture its X shape and its face are exactly those the core gives for the same input. Each group starts a
# ruler of its own, which lies at 771..1149 x 502..578 on this screen.
source "$(dirname "$0")/lib.sh"
qt_begin

# gesture NAME XDOTOOL-ARGS -- STEPS...: the input, then the check against all steps of the group so far. The
# points of the moves and of the steps are those at 96 DPI, and go where they lie at the desktop's DPI.
gesture() {
    local name=$1 input=() step fields
    shift
    while [[ $1 != -- ]]; do
        if [[ $1 == mousemove ]]; then
            input+=(mousemove $(at_dpi "$2" "$3"))
            shift 3
        else
            input+=("$1")
            shift
        fi
    done
    shift
    xdotool "${input[@]}"
    for step in "$@"; do
        IFS=: read -ra fields <<<"$step"
        if ((${#fields[@]} == 5)) && [[ ${fields[0]} =~ ^(down|up|move)$ ]]; then
            read -r "fields[3]" "fields[4]" < <(at_dpi "${fields[3]}" "${fields[4]}")
            step=$(IFS=:; echo "${fields[*]}")
        fi
        steps+=("$step")
    done
    expect "${steps[@]}"
    shot "$name"
}

group() {
    echo "== $1"
    [[ -n ${RULER_PID:-} ]] && kill "$RULER_PID" && wait "$RULER_PID" 2>/dev/null
    steps=()
    ruler_start
}

group "start"
check "the window is a tool window that stays on top, out of the taskbar" \
    bash -c "xprop -id $RULER _NET_WM_STATE | grep -q SKIP_TASKBAR && xprop -id $RULER _NET_WM_STATE | grep -q ABOVE &&
             xprop -id $RULER _NET_WM_WINDOW_TYPE | grep -q UTILITY"
expect
shot start

group "drag"
gesture drag mousemove 900 540 mousedown 1 mousemove 950 560 mousemove 1000 600 mouseup 1 -- \
    down:1:0:900:540 move:1:0:1000:600 up:1:0:1000:600
# Outside the shape the pointer reaches the window below: this drag does nothing to the ruler.
gesture outside mousemove 1000 700 mousedown 1 mousemove 800 750 mouseup 1 --

group "turn"
# R turns drags into turns; the keys act on the ruler that was last clicked.
gesture turn mousemove 900 540 click 1 key r mousemove 1100 540 mousedown 1 mousemove 1100 500 \
    mousemove 1100 400 mouseup 1 -- down:1:0:900:540 up:1:0:900:540 key:82:0 down:1:0:1100:540 \
    move:1:0:1100:400 up:1:0:1100:400

group "fast turn"
# A turn as quick as a hand makes it: each move reshapes the window while the window manager may still deal
# with the last, and the ruler must stand where the last move put it.
fast=()
for y in $(seq 530 -10 300); do fast+=(mousemove 1100 "$y"); done
gesture fast-turn mousemove 900 540 click 1 key r mousemove 1100 540 mousedown 1 "${fast[@]}" mouseup 1 -- \
    down:1:0:900:540 up:1:0:900:540 key:82:0 down:1:0:1100:540 move:1:0:1100:300 up:1:0:1100:300

group "middle button"
# The middle button turns while it is held, and Move mode is back with its release.
gesture middle-turn mousemove 1100 540 mousedown 2 mousemove 1100 600 mousemove 1100 650 mouseup 2 -- \
    down:4:0:1100:540 move:4:0:1100:650 up:4:0:1100:650
gesture middle-then-drag mousemove 790 515 mousedown 1 mousemove 840 515 mouseup 1 -- \
    down:1:0:790:515 move:1:0:840:515 up:1:0:840:515

group "keys"
gesture keys mousemove 900 540 click 1 key Left Left Up ctrl+Right -- down:1:0:900:540 up:1:0:900:540 \
    key:37:0 key:37:0 key:38:0 key:39:2
gesture keys-turn key r Up Up shift+Up key r -- key:82:0 key:38:0 key:38:0 key:38:1 key:82:0

group "far end"
# The far end's strip lengthens the ruler; it never gets shorter than it started.
gesture far-end-longer mousemove 1147 540 mousedown 1 mousemove 1200 545 mousemove 1300 550 mouseup 1 -- \
    down:1:0:1147:540 move:1:0:1300:550 up:1:0:1300:550
gesture far-end-shorter mousemove 1299 540 mousedown 1 mousemove 1000 540 mouseup 1 -- \
    down:1:0:1299:540 move:1:0:1000:540 up:1:0:1000:540

group "mark"
# Shift starts a mark that follows the pointer; a click with Shift held leaves it; it goes with the ruler.
gesture mark mousemove 900 540 click 1 keydown shift mousemove 1000 540 click 1 keyup shift -- \
    down:1:0:900:540 up:1:0:900:540 keydown:16:1 move:0:1:1000:540 down:1:1:1000:540 up:1:1:1000:540 keyup:16:0
gesture mark-moved mousemove 900 540 mousedown 1 mousemove 900 640 mouseup 1 -- \
    down:1:0:900:540 move:1:0:900:640 up:1:0:900:640

qt_finish
