#!/bin/bash
# The ruler window closed alone (Alt+F4 on it), then what can still reach the program: Apply and OK in the
# dialog, the icon's left click and "&Показать", which bring the ruler back as it was.
source "$(dirname "$0")/ui.sh"

# From the top of the icon's menu, separators skipped: "&Параметры...", "&Показать".
TRAY_SHOW=(Down Down)

# close_ruler: Alt+F4 on the ruler, which leaves the dialog, the icon and the process.
close_ruler() {
    click_at "${RULER_MIDDLE[@]}"
    xdotool key alt+F4
    check "Alt+F4 on the ruler closes it alone" driver wait-window ruler gone "$GESTURE_SECONDS"
}

ui_begin
pid=$(ruler_pid)
open_dialog
close_ruler
check "the dialog stays" driver wait-window params shown 0
keys_to "$DIALOG_TITLE" Return
keys_to "$DIALOG_TITLE" Escape
check "Esc hides the dialog" driver wait-window params hidden "$GESTURE_SECONDS"
check "Apply and OK with the ruler closed leave the program running" not driver wait-exit "${pid:?}" 1

read -r icon_x icon_y < <(driver tray-point)
click_at "$icon_x" "$icon_y"
check "the icon's left click brings the ruler back" driver wait-window ruler shown "$GESTURE_SECONDS"
check "as it was" driver expect-region "$E2E_SCREEN" "$E2E_TPP" 0
save_screen closed-ruler-back

close_ruler
ruler_menu "$icon_x" "$icon_y" "${TRAY_SHOW[@]}" Return
check "its \"&Показать\" brings it back" driver wait-window ruler shown "$GESTURE_SECONDS"
check "as it was" driver expect-region "$E2E_SCREEN" "$E2E_TPP" 0
expect_lines "with the dialog's fields as they were" driver texts 1000 1002 1004 -- \
    1000=10 1002=20.39682 1004=0
e2e_finish
