#!/bin/bash
# dialog_fields.sh LOCALE SEPARATOR: the parameters dialog typed into as a person types, the program running
# under LOCALE, whose decimal separator is SEPARATOR: what each field lets through, the warning when a
# malformed number is left, Apply with typed values, the length's lower limit, and a change of unit. Whatever
# the locale writes, the fields show points.
source "$(dirname "$0")/ui.sh"

ui_begin "$1"
expect_lines "programs under $1 write numbers with \"$2\"" driver decimal-separator -- "decimal=$2"
expect_fields "after start the vertex fields show points" 1002=20.39682 1003=13.28571
open_dialog
save_window "dialog-$1" "$(dialog_window)"

# FIELD TYPED SHOWN: the characters typed over the field's text and what it then shows.
while read -r name typed shown; do
    set_field "${FIELD[$name]}" "$typed"
    expect_fields "\"$typed\" typed into the $name field shows \"$shown\"" "${FIELD[$name]}=$shown"
done <<'TYPED'
length 12,5 12.5
length -7 7
angle -30 30
angle 1,5 1.5
x -7 -7
y 3,25 3.25
TYPED

set_field "${FIELD[length]}" 12.5
set_field "${FIELD[x]}" 5
set_field "${FIELD[y]}" 7.5
set_field "${FIELD[angle]}" 30
xdotool key Return
expect_fields "Enter applies the typed values and the fields keep them" \
    1000=12.5 1001=2 1002=5 1003=7.5 1004=30
check "the ruler takes the typed length, vertex and angle" \
    within "$GESTURE_SECONDS" driver expect-region-cm "$E2E_TPP" 12.5 2 5 7.5 30

set_field "${FIELD[length]}" 2.5
click_control "$APPLY_BUTTON"
expect_fields "\"Применить\" raises a length of 2.5 cm to its least, 10 cm" 1000=10
wait_for "the ruler is 10 cm long" "$GESTURE_SECONDS" driver expect-region-cm "$E2E_TPP" 10 2 5 7.5 30

click_control "$MM_OPTION"
expect_fields "\"мм\" rewrites the fields in millimetres and their suffixes" \
    1000=100 1001=20 1002=50 1003=75 1004=30 960=мм 961=мм 962=мм 963=мм 964=°

# FIELD TEXT NEXT: a text left with Tab, and the field the focus then goes to; "-" for a malformed text, which
# must bring the warning and keep the focus and the text where they are.
ui_restart
open_dialog
while read -r name text next; do
    id=${FIELD[$name]}
    set_field "$id" "$text"
    xdotool key Tab
    if [[ $next == - ]]; then
        wait_for "leaving the $name field with \"$text\" brings the warning" "$GESTURE_SECONDS" \
            shows_lines driver message-box -- "caption=Ортело" "text=Неправильный формат числа!"
        keys_to "$WARNING_TITLE" Return
        check "once it is closed the focus is in the $name field" driver wait-focus "$id" "$GESTURE_SECONDS"
        expect_fields "and the text is still \"$text\"" "$id=$text"
        # A well-formed text again, so that the next field can be reached.
        keys_to "$DIALOG_TITLE" End shift+Home && xdotool type 1
    else
        check "leaving the $name field with \"$text\" moves the focus on" \
            driver wait-focus "${FIELD[$next]}" "$GESTURE_SECONDS"
        check "without a warning" driver wait-window message-box gone 0
    fi
done <<'LEFT'
x --5 -
length 1.2.3 -
y 1.5-3 -
y .5- -
x -1.5 y
y 5- angle
x 1-2 y
length . x
LEFT
e2e_finish
