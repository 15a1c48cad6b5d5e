#!/bin/bash
# The ruler window closed alone by the window manager, then each command that can still reach the program:
# Apply and Esc in the dialog, a unit, the icon's left click and "Показать", which bring the ruler back as it
# was; the dialog's commands then work on it.
source "$(dirname "$0")/lib.sh"
qt_begin
ruler_start
steps=(down:1:0:900:540 up:1:0:900:540 dbl:900:540)

xdotool mousemove 900 540 click --repeat 2 --delay 100 1
wait_for "a double-click opens the dialog" 3 visible_window "$DIALOG_TITLE"
wm_close_ruler
xdotool windowactivate --sync "$(first_window "$DIALOG_TITLE")" key Return
sleep 0.5
check "Apply with the ruler closed: the program runs on" not process_ended "$RULER_PID"
check "and the ruler stays closed" not visible_window "$RULER_TITLE"
xdotool key Escape
wait_for "Esc hides the dialog" 3 not visible_window "$DIALOG_TITLE"
check "OK with the ruler closed: the program runs on" not process_ended "$RULER_PID"

tray_click 1
wait_for "the icon's left click brings the ruler back" 3 visible_window "$RULER_TITLE"
RULER=$(first_window "$RULER_TITLE")
steps+=(apply apply)
expect "${steps[@]}"
shot closed-ruler-back

wm_close_ruler
sleep "$DOUBLE_CLICK_PAUSE"
# From the bottom: Выход, Скрыть (disabled while the ruler is closed, walked past), Показать.
tray_menu Up Up Return
wait_for "Показать brings it back" 3 visible_window "$RULER_TITLE"
RULER=$(first_window "$RULER_TITLE")
expect "${steps[@]}"

# The dialog's commands work on the ruler that came back: Enter applies.
sleep "$DOUBLE_CLICK_PAUSE"
tray_menu Up Up Up Return
wait_for "Параметры... opens the dialog" 3 visible_window "$DIALOG_TITLE"
xdotool windowactivate --sync "$(first_window "$DIALOG_TITLE")" key Return
steps+=(apply)
expect "${steps[@]}"
check "the program ran on throughout" not process_ended "$RULER_PID"
qt_finish
