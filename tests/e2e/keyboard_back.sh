#!/bin/bash
# When the dialog or the About box goes away, the ruler has the keyboard again: an arrow pressed right after
# the dialog's Esc (its OK) or the About box's OK moves it, with no click on it and no window given the focus.
source "$(dirname "$0")/ui.sh"

ui_begin
open_dialog
x=$(field_twips 1002)
y=$(field_twips 1003)
keys_to "$DIALOG_TITLE" Escape
check "Esc hides the dialog" driver wait-window params hidden "$GESTURE_SECONDS"
xdotool key Right
expect_vertex_moved "an arrow right after Esc moves the ruler" "$x" "$y" "$(twips 10)" 0

ruler_menu "${RULER_MIDDLE[@]}" "${RULER_ABOUT[@]}" Return
check "the ruler's menu opens the About box" driver wait-window about shown "$GESTURE_SECONDS"
keys_to "$ABOUT_TITLE" Return
check "its OK closes it" driver wait-window about gone "$GESTURE_SECONDS"
x=$(field_twips 1002)
y=$(field_twips 1003)
xdotool key Down
expect_vertex_moved "an arrow right after the About box moves the ruler" "$x" "$y" 0 "$(twips 10)"
e2e_finish
