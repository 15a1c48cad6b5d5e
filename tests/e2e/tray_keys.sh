#!/bin/bash
# The icon's menu takes the keys the user presses next, with no window given the focus from outside: after a
# left click on the icon has hidden the ruler, when no window of the program is on the screen to hold the
# keyboard, and while the ruler is shown with the dialog hidden.
source "$(dirname "$0")/ui.sh"

ui_begin
read -r icon_x icon_y < <(driver tray-point)
# The icon comes once the ruler is on the screen, and may come after it on a busy machine.
wait_for "the icon is in the taskbar's tray" "$GESTURE_SECONDS" tray_looks "$icon_x" "$icon_y" icon
click_at "$icon_x" "$icon_y"
check "a left click on the icon hides the ruler" driver wait-window ruler hidden "$GESTURE_SECONDS"
check "a right click on it opens its menu" ruler_menu "$icon_x" "$icon_y"
xdotool key "${TRAY_PARAMS[@]}" Return
check "whose \"&Параметры...\", chosen with the keys, shows the ruler" \
    driver wait-window ruler shown "$GESTURE_SECONDS"
check "and opens the dialog" driver wait-window params shown "$GESTURE_SECONDS"

keys_to "$DIALOG_TITLE" Escape
check "Esc hides the dialog" driver wait-window params hidden "$GESTURE_SECONDS"
pid=$(ruler_pid)
check "the icon's menu opens again over the shown ruler" ruler_menu "$icon_x" "$icon_y"
xdotool key "${TRAY_EXIT[@]}" Return
check "and its \"В&ыход\", chosen with the keys, ends the program" driver wait-exit "${pid:?}" "$GESTURE_SECONDS"
e2e_finish
