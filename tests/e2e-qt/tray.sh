#!/bin/bash
# The notification icon: painted in the tray host; a left press hides the ruler and the next one shows it; a
# right press opens its menu, whose commands open the dialog, hide and show the ruler and end the program. A
# close from the window manager closes the ruler alone: the icon stays, and so does the process.
source "$(dirname "$0")/lib.sh"
qt_begin
ruler_start
wait_for "the icon is in the notification area" 5 tray_icon
check "the icon is painted" icon_painted
shot tray-icon

tray_click 1
wait_for "a left press on the icon hides the ruler" 3 not visible_window "$RULER_TITLE"
check "the ruler is gone from the screen" screen_bare 771 502 378 76
shot tray-hidden
sleep "$DOUBLE_CLICK_PAUSE"
tray_click 1
wait_for "the next left press shows it again" 3 visible_window "$RULER_TITLE"
expect

# The menu's items from the bottom: Выход, Скрыть, Показать (one of the two enabled), Параметры...
tray_menu Up Up Up Return
wait_for "Параметры... opens the dialog" 3 visible_window "$DIALOG_TITLE"
shot tray-dialog
xdotool key Escape
wait_for "Esc hides it" 3 not visible_window "$DIALOG_TITLE"

sleep "$DOUBLE_CLICK_PAUSE"
tray_menu Up Up Return
wait_for "Скрыть hides the ruler" 3 not visible_window "$RULER_TITLE"
sleep "$DOUBLE_CLICK_PAUSE"
# Скрыть is disabled now, and the keys walk past it.
tray_menu Up Up Return
wait_for "Показать shows it" 3 visible_window "$RULER_TITLE"
expect

wm_close_ruler
check "the program runs on" not process_ended "$RULER_PID"
check "its icon stays" tray_icon

sleep "$DOUBLE_CLICK_PAUSE"
tray_menu Up Return
program_ends "Выход ends the program"
qt_finish
