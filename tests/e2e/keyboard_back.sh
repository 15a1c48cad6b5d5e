#!/bin/bash
# When the dialog or the About box goes away, the ruler has the keyboard again: an arrow pressed right after
# the dialog's Esc, a click on its ОК, "Применить" and then Esc, or the About box's OK moves it, with no click
# on it and no window given the focus.
source "$(dirname "$0")/ui.sh"

OK_BUTTON=1020

# arrow_moves DESCRIPTION SHOT KEY DX DY: the arrow, pressed wherever the keyboard now is, moves the ruler by
# DX, DY pixels; the screen is kept as SHOT.
arrow_moves() {
    local x y
    x=$(field_twips 1002)
    y=$(field_twips 1003)
    xdotool key "$3"
    expect_vertex_moved "$1" "$x" "$y" "$(twips "$4")" "$(twips "$5")"
    save_screen "$2"
}

ui_begin
open_dialog
keys_to "$DIALOG_TITLE" Escape
check "Esc hides the dialog" driver wait-window params hidden "$GESTURE_SECONDS"
arrow_moves "an arrow right after Esc moves the ruler" keyboard-back-esc Right 10 0

open_dialog
click_control "$OK_BUTTON"
check "ОК hides the dialog" driver wait-window params hidden "$GESTURE_SECONDS"
arrow_moves "an arrow right after a click on ОК moves the ruler" keyboard-back-ok Left -10 0

open_dialog
click_control "$APPLY_BUTTON"
check "\"Применить\" leaves the dialog shown" driver wait-window params shown 0
keys_to "$DIALOG_TITLE" Escape
check "and Esc then hides it" driver wait-window params hidden "$GESTURE_SECONDS"
arrow_moves "an arrow right after \"Применить\" and Esc moves the ruler" keyboard-back-apply-esc Up 0 -10

ruler_menu "${RULER_MIDDLE[@]}" "${RULER_ABOUT[@]}" Return
check "the ruler's menu opens the About box" driver wait-window about shown "$GESTURE_SECONDS"
keys_to "$ABOUT_TITLE" Return
check "its OK closes it" driver wait-window about gone "$GESTURE_SECONDS"
arrow_moves "an arrow right after the About box moves the ruler" keyboard-back-about Down 0 10
e2e_finish
