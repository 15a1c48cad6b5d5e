#!/bin/bash
# The boxes have no minimise button, yet the window manager may minimise them anyway: every command that shows
# the dialog brings it back from there, on the screen again and not left iconic.
source "$(dirname "$0")/lib.sh"
qt_begin
ruler_start

# The window manager's state of the window: Normal or Iconic.
wm_state() {
    xprop -id "$1" WM_STATE | awk '/window state:/ { print $3 }'
}

# shown_normal WINDOW: viewable, and in the window manager's Normal state.
shown_normal() {
    local state
    state=$(wm_state "$1")
    echo "state $state"
    [[ $state == Normal ]] && viewable "$1"
}

iconic() {
    [[ $(wm_state "$1") == Iconic ]]
}

xdotool mousemove 900 540 click --repeat 2 --delay 100 1
wait_for "a double-click opens the dialog" 3 dialog_window
DIALOG=$(dialog_window)
# Motif's functions: 8 minimise, 16 maximise. Only a window manager that honours them draws no such buttons.
check "the dialog asks for no minimise or maximise" \
    bash -c "xprop -id $DIALOG _MOTIF_WM_HINTS | awk -F'= ' '{ split(\$2, h, \", \"); exit !(h[1] % 2 == 1 && int(h[2]) % 32 < 8) }'"

# minimise: the dialog goes iconic, as a window manager's button or key does it.
minimise() {
    sleep "$DOUBLE_CLICK_PAUSE"
    xdotool windowminimize "$DIALOG"
    wait_for "the dialog is minimised" 3 iconic "$DIALOG"
}

# openbox animates a window going to and from its minimised state: the screenshots wait for the end of it.
minimise
sleep 0.5
shot minimised
xdotool mousemove 900 540 click 1 key Return
wait_for "Enter on the ruler brings it back" 3 shown_normal "$DIALOG"
sleep 0.5
shot minimised-enter

minimise
xdotool mousemove 900 540 click --repeat 2 --delay 100 1
wait_for "a double-click on the ruler brings it back" 3 shown_normal "$DIALOG"

# From the bottom of the ruler's menu: Выход, Скрыть, О Программе..., Параметры...
minimise
ruler_menu 900 540 Up Up Up Up Return
wait_for "the ruler menu's Параметры... brings it back" 3 shown_normal "$DIALOG"

# From the bottom of the icon's menu: Выход, Скрыть, Показать (both enabled until the first hide or show),
# Параметры...
minimise
tray_menu Up Up Up Up Return
wait_for "the icon menu's Параметры... brings it back" 3 shown_normal "$DIALOG"

# Minimised, then hidden with the ruler: shown again, it is not iconic.
minimise
tray_click 1
wait_for "a left press on the icon hides the ruler" 3 not visible_window "$RULER_TITLE"
sleep "$DOUBLE_CLICK_PAUSE"
tray_menu Up Up Up Return
wait_for "Параметры... shows the ruler and the dialog" 3 shown_normal "$DIALOG"
check "the ruler too" visible_window "$RULER_TITLE"
shot minimised-shown-again

# The About box is modal: while it is up nothing else takes input, so minimised it returns at once. From the
# bottom of the ruler's menu: Выход, Скрыть, О Программе...
ruler_menu 900 540 Up Up Up Return
wait_for "the ruler menu's О Программе... opens the About box" 3 visible_window "$ABOUT_TITLE"
ABOUT=$(first_window "$ABOUT_TITLE")
xdotool windowminimize "$ABOUT"
sleep 0.5
wait_for "the minimised About box returns" 3 shown_normal "$ABOUT"
shot minimised-about
xdotool key Return
wait_for "and its OK closes it" 3 not visible_window "$ABOUT_TITLE"
qt_finish
