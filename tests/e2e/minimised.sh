#!/bin/bash
# The dialog has no minimise button, yet a window manager or another program may minimise it: every command
# that shows it brings it back, shown and no longer minimised.
source "$(dirname "$0")/ui.sh"

# minimise: the dialog minimised from outside the program.
minimise() {
    check "the dialog can be minimised" driver minimise params
    check "the dialog is minimised" driver wait-window params minimised "$GESTURE_SECONDS"
}

ui_begin
open_dialog
minimise
click_at "${RULER_MIDDLE[@]}"
xdotool key Return
check "Enter on the ruler brings it back" driver wait-window params restored "$GESTURE_SECONDS"

minimise
xdotool mousemove "${RULER_MIDDLE[@]}" click --repeat 2 --delay 80 1
check "a double-click on the ruler brings it back" driver wait-window params restored "$GESTURE_SECONDS"

minimise
ruler_menu "${RULER_MIDDLE[@]}" "${RULER_PARAMS[@]}" Return
check "the ruler menu's \"&Параметры...\" brings it back" driver wait-window params restored "$GESTURE_SECONDS"

minimise
read -r icon_x icon_y < <(driver tray-point)
ruler_menu "$icon_x" "$icon_y" "${TRAY_PARAMS[@]}" Return
check "the icon menu's \"&Параметры...\" brings it back" driver wait-window params restored "$GESTURE_SECONDS"
save_screen dialog-minimised-back
e2e_finish
