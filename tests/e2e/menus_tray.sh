#!/bin/bash
# The ruler's menu and the notification icon: a right click on the ruler opens the menu, whose "&Параметры..."
# opens the dialog and whose "&Скрыть" hides the ruler with the dialog; a left click on the icon shows the
# ruler and another hides it; the icon's menu brings both back with "&Параметры..." and ends the program with
# "В&ыход", which takes the icon away.
source "$(dirname "$0")/ui.sh"

ui_begin
check "a right click on the ruler opens its menu" ruler_menu "${RULER_MIDDLE[@]}"
save_window ruler-menu "$(menu_window)"
check "its \"Натуральный размер\" is greyed: no monitor of the bare X screen reports a size" \
    true_size_item ruler-menu greyed
menu_keys "${RULER_PARAMS[@]}" Return
check "its \"&Параметры...\" opens the dialog" driver wait-window params shown "$GESTURE_SECONDS"
ruler_menu "${RULER_MIDDLE[@]}" "${RULER_HIDE[@]}" Return
check "its \"&Скрыть\" hides the ruler" driver wait-window ruler hidden "$GESTURE_SECONDS"
check "and the dialog" driver wait-window params hidden 0

read -r icon_x icon_y < <(driver tray-point)
check "the icon is in the taskbar's tray" tray_looks "$icon_x" "$icon_y" icon
# Two clicks closer than a few pixels within half a second make a double-click, which the icon ignores.
click_at $((icon_x - 3)) "$icon_y"
check "a left click on the icon shows the ruler" driver wait-window ruler shown "$GESTURE_SECONDS"
check "but not the dialog" driver wait-window params hidden 0
click_at $((icon_x + 3)) "$icon_y"
check "another one hides it" driver wait-window ruler hidden "$GESTURE_SECONDS"

check "a right click on the icon opens its menu" ruler_menu "$icon_x" "$icon_y"
save_window tray-menu "$(menu_window)"
menu_keys "${TRAY_PARAMS[@]}" Return
check "its \"&Параметры...\" shows the ruler" driver wait-window ruler shown "$GESTURE_SECONDS"
check "and opens the dialog" driver wait-window params shown "$GESTURE_SECONDS"

pid=$(ruler_pid)
ruler_menu "$icon_x" "$icon_y" "${TRAY_EXIT[@]}" Return
check "its \"В&ыход\" ends the program" driver wait-exit "${pid:?}" "$GESTURE_SECONDS"
check "which leaves no ruler window" driver wait-window ruler gone 0
check "and takes the icon away" tray_looks "$icon_x" "$icon_y" bare
e2e_finish
