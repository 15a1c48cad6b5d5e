#!/bin/bash
# The About box from the ruler's menu: its caption and version line, centred on the screen, closed by Enter,
# and by Esc when opened again.
source "$(dirname "$0")/ui.sh"

# The box's top-left corner. Centred by its whole window on 1920 x 1080 pixels of 15 twips: the designed
# client area of 4695 x 2760 twips with the frame and title bar Wine gives it, 6 x 25 pixels (90 x 375 twips):
# left (28800 - 4785) / 2 = 12007.5 twips, 800.5 pixels, rounded to the even 800; top (16200 - 3135) / 2 =
# 6532.5 twips, 435.5 pixels, rounded to the even 436.
about_corner() {
    driver about | sed -n 's/^rect=\([0-9-]*,[0-9-]*\),.*/\1/p'
}

ui_begin
# KEY: what closes the box at each opening.
for key in Return Escape; do
    ruler_menu "${RULER_MIDDLE[@]}" "${RULER_ABOUT[@]}" Return
    check "\"&О Программе...\" opens the About box" driver wait-window about shown "$GESTURE_SECONDS"
    expect_lines "it names the program, its file and its version" driver about -- \
        'caption=О Программе "Ортело"' "label4=ORTELO.EXE  Версия 2.3.0" visible=1 topmost=1 taskbar=0
    expect_lines "it is centred on the screen" about_corner -- 800,436
    check "by the window the user sees, frame and title bar included" driver placement about
    [[ $key == Return ]] && save_window about "$(first_window "$ABOUT_TITLE")"
    keys_to "$ABOUT_TITLE" "$key"
    check "$key closes it" driver wait-window about gone "$GESTURE_SECONDS"
    check "and the ruler stays" driver wait-window ruler shown 0
done
e2e_finish
