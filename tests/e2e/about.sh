#!/bin/bash
# The About box from the ruler's menu: its caption and version line, centred on the screen, closed by Enter,
# and by Esc when opened again.
source "$(dirname "$0")/ui.sh"

# The box's top-left corner. Centred by its designed 4695 x 2760 twips on 1920 x 1080 pixels of 15 twips:
# left (28800 - 4695) / 2 = 12052.5 twips, 803.5 pixels, rounded to the even 804; top (16200 - 2760) / 2 =
# 6720 twips, 448 pixels.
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
    expect_lines "it is centred on the screen" about_corner -- 804,448
    [[ $key == Return ]] && save_window about "$(x_window '^О Программе')"
    keys_to '^О Программе' "$key"
    check "$key closes it" driver wait-window about gone "$GESTURE_SECONDS"
    check "and the ruler stays" driver wait-window ruler shown 0
done
e2e_finish
