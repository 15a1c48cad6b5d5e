#!/bin/bash
# A desktop with no notification area: one line on the error stream, and Скрыть disabled in the ruler's menu
# so that the ruler cannot be hidden beyond reach; a tray host that comes later takes the icon and enables it.
source "$(dirname "$0")/lib.sh"
qt_begin --no-tray
ruler_start
sleep 1
check "one line on the error stream says so" test "$(grep -c 'no notification area' "$E2E_TMP/stderr")" -eq 1

# From the bottom of the menu: Выход, Скрыть, О Программе...; the keys walk past a disabled item.
ruler_menu 900 540 Up Up
shot no-tray-menu
xdotool key Return
wait_for "Скрыть is passed over: the About box opens" 3 visible_window "$ABOUT_TITLE"
check "the ruler stays shown" visible_window "$RULER_TITLE"
xdotool key Return
wait_for "the About box closes" 3 not visible_window "$ABOUT_TITLE"

tray_host_start
wait_for "a tray host started later takes the icon" 5 tray_icon
ruler_menu 900 540 Up Up Return
wait_for "now Скрыть hides the ruler" 3 not visible_window "$RULER_TITLE"
tray_click 1
wait_for "and the icon shows it again" 3 visible_window "$RULER_TITLE"
expect
qt_finish
