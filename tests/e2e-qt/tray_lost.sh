#!/bin/bash
# The tray host goes away while the ruler is hidden to it: the ruler comes back at once, and Скрыть is disabled in
# its menu, as on a desktop with no notification area; a host that comes later takes the icon again.
source "$(dirname "$0")/lib.sh"
qt_begin
ruler_start
wait_for "the icon is in the notification area" 5 tray_icon
tray_click 1
wait_for "a left press on the icon hides the ruler" 3 not visible_window "$RULER_TITLE"

tray_host_stop
wait_for "with the tray host gone the ruler is shown again" 3 visible_window "$RULER_TITLE"
expect
shot tray-lost

# From the bottom of the menu: Выход, Скрыть, О Программе...; the keys walk past a disabled item.
ruler_menu 900 540 Up Up Return
wait_for "Скрыть is passed over: the About box opens" 3 visible_window "$ABOUT_TITLE"
check "the ruler stays shown" visible_window "$RULER_TITLE"
xdotool key Return
wait_for "the About box closes" 3 not visible_window "$ABOUT_TITLE"

tray_host_start
wait_for "a tray host started again takes the icon" 5 tray_icon
ruler_menu 900 540 Up Up Return
wait_for "now Скрыть hides the ruler" 3 not visible_window "$RULER_TITLE"
tray_click 1
wait_for "and the icon shows it again" 3 visible_window "$RULER_TITLE"
qt_finish
