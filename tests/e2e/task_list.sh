#!/bin/bash
# Hiding takes the program off the task lists and showing puts it back as it was: none of its hidden windows
# is in the task-switch list or on the taskbar, and after Show each list holds what it held before.
source "$(dirname "$0")/ui.sh"

# lists_hold EXPECTED: the program's entries in both lists are exactly these lines.
lists_hold() {
    local entries
    entries=$(driver task-list) || return
    printf '%s\n' "$entries"
    [[ $entries == "$1" ]]
}

ui_begin
shown_ruler=$(driver task-list)
echo "with the ruler shown:"
sed 's/^/  /' <<<"$shown_ruler"
open_dialog
shown_both=$(driver task-list)
echo "with the dialog open too:"
sed 's/^/  /' <<<"$shown_both"

ruler_menu "${RULER_MIDDLE[@]}" "${RULER_HIDE[@]}" Return
check "\"&Скрыть\" hides the ruler" driver wait-window ruler hidden "$GESTURE_SECONDS"
wait_for "and takes the program off both lists" "$GESTURE_SECONDS" lists_hold end

read -r icon_x icon_y < <(driver tray-point)
click_at "$icon_x" "$icon_y"
check "a left click on the icon shows the ruler" driver wait-window ruler shown "$GESTURE_SECONDS"
wait_for "and puts it back on the lists as the shown ruler was" "$GESTURE_SECONDS" lists_hold "$shown_ruler"
ruler_menu "$icon_x" "$icon_y" "${TRAY_PARAMS[@]}" Return
check "the icon's \"&Параметры...\" opens the dialog" driver wait-window params shown "$GESTURE_SECONDS"
wait_for "which is listed as it was" "$GESTURE_SECONDS" lists_hold "$shown_both"
e2e_finish
