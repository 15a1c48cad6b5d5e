#!/bin/bash
# When the dialog or the About box goes away, the ruler has the keyboard again: an arrow pressed right after
# the dialog's Esc (its OK) or the About box's OK moves it, without a click on it first.
source "$(dirname "$0")/lib.sh"
qt_begin
ruler_start
steps=(down:1:0:900:540 up:1:0:900:540 dbl:900:540)

xdotool mousemove 900 540 click --repeat 2 --delay 100 1
wait_for "a double-click opens the dialog" 3 visible_window "$DIALOG_TITLE"
xdotool key Escape
wait_for "Esc hides the dialog" 3 not visible_window "$DIALOG_TITLE"
xdotool key Right
steps+=(apply key:39:0)
expect "${steps[@]}"

xdotool key Return
wait_for "Enter on the ruler opens the dialog" 3 visible_window "$DIALOG_TITLE"
xdotool key Return Escape
wait_for "Enter applies and Esc hides the dialog" 3 not visible_window "$DIALOG_TITLE"
xdotool key Down
steps+=(key:13:0 apply apply key:40:0)
expect "${steps[@]}"

# The About box from the ruler's menu, three items up from the bottom: its OK with Enter.
ruler_menu 900 550 Up Up Up Return
wait_for "the About box opens" 3 visible_window '^О Программе'
xdotool key Return
wait_for "its OK closes it" 3 not visible_window '^О Программе'
xdotool key Left
steps+=(key:37:0)
expect "${steps[@]}"
qt_finish
