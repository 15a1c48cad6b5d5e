#!/bin/bash
# Values far beyond what the dialog's fields usually hold, entered as a person enters them: an angle of 39
# nines still turns with the keys, a scale of ".5" pasted from the clipboard leaves a face with ticks, and a
# vertex typed far off the screen and not applied when the display shrinks ends on the smaller monitor.
source "$(dirname "$0")/ui.sh"

OK_BUTTON=1020
SCALE_FIELD=1010
# The items of a field's own context menu down to "&Paste", the disabled "&Undo" among them.
FIELD_MENU_PASTE=(Down Down Down Down)

# The started ruler on the screen, 10 cm by 2 cm at 0 degrees round RULER_MIDDLE: its size and top-left
# corner in pixels; the rows below its top edge where the shortest ticks stand, and a row of plain face between
# them and the labels.
RULER_PIXELS=(378 76)
RULER_LEFT=$((RULER_MIDDLE[0] - RULER_PIXELS[0] / 2))
RULER_TOP=$((RULER_MIDDLE[1] - RULER_PIXELS[1] / 2))
TICK_ROWS=(2 6)
FACE_ROW=18

# mean_level SHOT ROW ROWS: the mean grey level (0 black, 1 white) of that many rows across the ruler from that
# row below its top edge, 20 pixels at each end left out.
mean_level() {
    convert "$E2E_ARTIFACTS/$1.png" -crop "$((RULER_PIXELS[0] - 40))x$3+$((RULER_LEFT + 20))+$((RULER_TOP + $2))" \
        +repage -colorspace Gray -format '%[fx:mean]' info:
}

# ticked_face SHOT: the screenshot shows the face with its ticks: the band along the top edge dark with them,
# the face below it light.
ticked_face() {
    local ticks face
    ticks=$(mean_level "$1" "${TICK_ROWS[@]}") && face=$(mean_level "$1" "$FACE_ROW" 1) || return
    echo "grey level $ticks in the tick band, $face on the face below it"
    awk -v ticks="$ticks" -v face="$face" 'BEGIN { exit !(ticks < 0.5 && face > 0.5) }'
}

# screen_shows TEST SHOT: takes that screenshot, and the test looks at it.
screen_shows() {
    save_screen "$2" && "$1" "$2"
}

# clipboard_holds TEXT: X's clipboard holds the text, which Wine's programs paste. xclip stays to serve it,
# away from the case's output, until the X server ends.
clipboard_holds() {
    printf %s "$1" | xclip -selection clipboard -i >/dev/null 2>&1 && [[ $(xclip -selection clipboard -o) == "$1" ]]
}

# A huge angle is held within one turn, where a step of 10 degrees still changes it.
ui_begin
open_dialog
set_field "${FIELD[angle]}" "$(printf '9%.0s' {1..39})"
expect_fields "39 nines pass the angle field's filter" "${FIELD[angle]}=$(printf '9%.0s' {1..39})"
click_control "$OK_BUTTON"
check "ОК hides the dialog" driver wait-window params hidden "$GESTURE_SECONDS"
# The typed angle is beyond a Single: it is held as the largest one, a whole number of turns.
expect_fields "the applied angle reads as one within a turn" "${FIELD[angle]}=0"
expect_shape_of_fields "the ruler lies at that angle"
keys_to "$RULER_TITLE" r
expect_checks "R switches to Rotate mode" 1040=0 1041=1
keys_to "$RULER_TITLE" Left
expect_fields "Left then turns the ruler by 10 degrees" "${FIELD[angle]}=10"
expect_shape_of_fields "and its shape follows"
save_screen far-angle-turned

# Ctrl+V is a character the scale's digit filter swallows; the field's context menu pastes past the filter.
ui_restart
check "the clipboard holds \".5\"" clipboard_holds .5
open_dialog
click_control "$SCALE_FIELD" && keys_to "$DIALOG_TITLE" End shift+Home
read -r field_x field_y < <(driver control-point "$SCALE_FIELD")
ruler_menu "$field_x" "$field_y"
save_screen far-scale-menu
menu_keys "${FIELD_MENU_PASTE[@]}" Return
expect_fields "\".5\" pasted over the scale leaves 1 %" "$SCALE_FIELD=1"
click_control "$APPLY_BUTTON"
expect_fields "\"Применить\" keeps it" "$SCALE_FIELD=1"
wait_for "the face at 1 % keeps its ticks" "$GESTURE_SECONDS" screen_shows ticked_face far-scale-face

# A display that shrinks while a vertex typed far left of it waits in the X field.
ui_restart
open_dialog
set_field "${FIELD[x]}" -400
expect_fields "-400 cm typed into X, not applied" "${FIELD[x]}=-400"
expect_lines "the display is 1920 x 1080" driver monitors -- monitor=0,0,1920,1080
check "the display goes to 1024 x 768" driver display-mode 1024x768
expect_lines "Wine's desktop and its monitor shrink with it" driver monitors -- monitor=0,0,1024,768
expect_fields "the ruler comes back whole to the left edge of the new monitor" \
    "${FIELD[x]}=0" "${FIELD[y]}=13.28571"
check "its shape is there" driver expect-region-cm "$E2E_TPP" 10 2 0 13.28571 0

# dialog_on_desktop WIDTH HEIGHT: the dialog's outer rectangle lies within the desktop of that size.
dialog_on_desktop() {
    local rect
    rect=$(driver window params | sed -n 's/^rect=//p') || return
    echo "the dialog at $rect"
    IFS=, read -r left top right bottom <<<"$rect"
    ((left >= 0 && top >= 0 && right <= $1 && bottom <= $2))
}
wait_for "the dialog, left beyond the smaller desktop, comes onto it" 5 dialog_on_desktop 1024 768
save_screen far-display-changed
e2e_finish
