#!/bin/bash
# dpi.sh DPI: at a start under DPI dots per inch the parameters dialog and the About box lay out their designs at
# that DPI, every control at its place and each window's client area its designed size. Screenshots of both
# stay in E2E_ARTIFACTS for a person to look at.
source "$(dirname "$0")/ui.sh"

e2e_begin "$1"
desktop_ruler_start || { e2e_finish; exit 1; }
open_dialog
check "the dialog at $E2E_DPI DPI" driver expect-layout params "$E2E_DPI"
save_window "dialog-${E2E_DPI}dpi" "$(dialog_window)"
ruler_menu "${RULER_MIDDLE[@]}" "${RULER_ABOUT[@]}" Return
check "\"&О Программе...\" opens the About box" driver wait-window about shown "$GESTURE_SECONDS"
check "the About box at $E2E_DPI DPI" driver expect-layout about "$E2E_DPI"
save_window "about-${E2E_DPI}dpi" "$(first_window "$ABOUT_TITLE")"
keys_to "$ABOUT_TITLE" Return
check "Return closes it" driver wait-window about gone "$GESTURE_SECONDS"
e2e_finish
