#!/bin/bash
# The focus in the parameters dialog: "Применить" keeps the default look once the focus has visited OK and
# gone on; a malformed field is checked before the focus leaves it, by a click on a button or an option,
# brings one warning, keeps the focus and leaves no control holding the mouse capture; a pasted text is
# checked to its last character.
source "$(dirname "$0")/ui.sh"

OK_BUTTON=1020
CM_OPTION=1030
WARNING_LINES=("caption=Ортело" "text=Неправильный формат числа!" "boxes=1")

# expect_default DESCRIPTION OK APPLY: the look of the two push buttons, 1 for the default one.
expect_default() {
    expect_lines "$1" driver default-buttons "$OK_BUTTON" "$APPLY_BUTTON" -- "$OK_BUTTON=$2" "$APPLY_BUTTON=$3"
}

# expect_one_warning DESCRIPTION FIELD: the warning is up, alone; once it is closed the focus is back in the
# field and no control holds the capture.
expect_one_warning() {
    wait_for "$1 brings the warning, once" "$GESTURE_SECONDS" shows_lines driver message-box -- \
        "${WARNING_LINES[@]}"
    keys_to "$WARNING_TITLE" Return
    check "the warning closes" driver wait-window message-box gone "$GESTURE_SECONDS"
    check "the focus stays in the field" driver wait-focus "$2" "$GESTURE_SECONDS"
    check "no control holds the mouse capture" driver no-capture
}

# correct_field ID TEXT: clicks into the field as a person does and types TEXT over what it holds; the field
# must come to show it with no second warning on the way.
correct_field() {
    click_control "$1"
    xdotool key End shift+Home && xdotool type --delay 20 -- "$2"
    expect_fields "a click into the field lets \"$2\" be typed there" "$1=$2"
    check "with no second warning" driver wait-window message-box gone 0
    check "and no capture" driver no-capture
}

ui_begin
open_dialog
expect_default "at the first showing \"Применить\" has the default look" 0 1
keys_to "$DIALOG_TITLE" Tab
check "Tab takes the focus to OK" driver wait-focus "$OK_BUTTON" "$GESTURE_SECONDS"
expect_default "which has the default look while it holds the focus" 1 0
keys_to "$DIALOG_TITLE" Tab
check "the next Tab takes the focus on to \"см\"" driver wait-focus "$CM_OPTION" "$GESTURE_SECONDS"
expect_default "\"Применить\" has the default look again" 0 1
keys_to "$DIALOG_TITLE" shift+Tab
check "Shift+Tab takes the focus back to OK" driver wait-focus "$OK_BUTTON" "$GESTURE_SECONDS"
set_field "${FIELD[length]}" 12
expect_default "after a click into a field \"Применить\" has it again" 0 1
keys_to "$DIALOG_TITLE" Return
expect_fields "Enter there applies and keeps the dialog open" 1000=12
check "the dialog stays" driver wait-window params shown 0

# TARGET TEXT: a malformed text in the X field, then the focus sent elsewhere by a click on a button, an
# option or another field, or by Tab. Nothing but the warning may come of it: the unit stays, the click's
# control gets neither the focus nor the capture, and the field can be corrected at once.
x=${FIELD[x]}
while read -r target text; do
    set_field "$x" "$text"
    case $target in
        tab) keys_to "$DIALOG_TITLE" Tab ;;
        *) click_control "$target" ;;
    esac
    expect_one_warning "sending the focus to $target with \"$text\" in the X field" "$x"
    expect_fields "the text stays as typed" "$x=$text"
    expect_checks "the unit stays centimetres" "$CM_OPTION=1" "$MM_OPTION=0"
    correct_field "$x" 5
done <<TARGETS
$APPLY_BUTTON --5
$MM_OPTION 1.2.3
${FIELD[length]} 1.5-3
tab .5-
TARGETS

set_field "$x" --5
read -r left top < <(driver window params | sed -n 's/^rect=\([0-9-]*\),\([0-9-]*\),.*/\1 \2/p')
click_at $((left + 60)) $((top + 10))
correct_field "$x" 7
check "a click on the title bar brought none either" driver wait-window message-box gone 0
click_control "$MM_OPTION"
expect_fields "once well-formed, \"мм\" rewrites the fields" "$x=70" 960=мм
check "without a warning" driver wait-window message-box gone 0
click_control "$APPLY_BUTTON"
expect_fields "and \"Применить\" applies them" "$x=70"
check "without a warning" driver wait-window message-box gone 0

# A text pasted from the context menu passes no key filter and may be far longer than anything typed.
long="5$(printf '0%.0s' {1..299})--5"
set_field "$x" 1
check "a ${#long}-character text reaches the X field as a paste does" driver set-text "$x" "$long"
expect_fields "the field holds all of it" "$x=$long"
keys_to "$DIALOG_TITLE" Tab
expect_one_warning "leaving it with its two minus signs behind the 300th character" "$x"
e2e_finish
