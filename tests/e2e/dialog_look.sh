#!/bin/bash
# dialog_look.sh DPI: the parameters dialog as the screen shows it at DPI dots per inch: every label shows
# the whole of its text in each of the six units, and the dialog leaves a tenth of its width free to its
# right and a fifth of its height below, counted on its whole window. A screenshot per unit stays in
# E2E_ARTIFACTS for a person to look at.
source "$(dirname "$0")/ui.sh"

# The labels as the program draws them: "MS Shell Dlg" at 8 points.
LABEL_FONT=("MS Shell Dlg" 800)
LABELS=(950 951 952 953 954 960 961 962 963 964)
UNITS=(см мм дюйм твип пиксел пункт)

ui_begin C.UTF-8 "$1"
open_dialog
check "the dialog's window sits a tenth of its width from the right, a fifth of its height from the bottom" \
    driver placement params
dialog_window=$(dialog_window)
for unit in 0 1 2 3 4 5; do
    click_control $((1030 + unit))
    expect_fields "\"${UNITS[unit]}\" writes its suffix" "960=${UNITS[unit]}" "963=${UNITS[unit]}"
    save_window "dialog-${E2E_DPI}dpi-$unit" "$dialog_window" >/dev/null
    screen_pgm "$E2E_TMP/screen.pgm"
    check "in \"${UNITS[unit]}\" every label shows its whole text" \
        driver labels-whole "$(windows_path "$E2E_TMP/screen.pgm")" "${LABEL_FONT[@]}" "${LABELS[@]}"
done
e2e_finish
