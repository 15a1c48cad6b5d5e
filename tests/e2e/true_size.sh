#!/bin/bash
# true_size.sh [NAME SET_EDID_ARGUMENT...]: "Натуральный размер" on a monitor that reports its size; a named
# case gives set_edid.py more to write, such as extension blocks after the base block. Xorg's dummy video driver
# makes a 1920 x 1080 monitor whose output gets the EDID of a 531 x 299 mm one (a 24-inch screen); Wine writes it
# into the monitor device's registry key. At 96 DPI the scale becomes 100 x (1920 x 25.4 / 531) / 96 = 95.67, so
# 96 %. On the bare X screen: Wine's virtual desktop reports a monitor of its own, without the EDID.
source "$(dirname "$0")/ui.sh"

shots=true-size${1:+-$1}
edid_arguments=("${@:2}")

# dummy_start WxH: Xorg on the dummy driver, its output carrying the EDID.
dummy_start() {
    xorg_dummy_start && python3 "$ORTELO_ROOT/tests/e2e/set_edid.py" 531 299 "${edid_arguments[@]}"
}

# centimetre_ticks SHOT: the columns, between the start ruler's ends, of the black pixels 13 rows below its top
# edge, as far as only the centimetre ticks reach.
centimetre_ticks() {
    convert "$E2E_ARTIFACTS/$1.png" -crop 376x1+772+515 +repage -threshold 25% txt:- |
        awk -F'[,:]' 'NR > 1 && /#000000|gray\(0\)/ { printf "%d ", $1 + 772 }'
}

# ticks_at SHOT COLUMN...: the screenshot taken now, its centimetre ticks stand in exactly those columns.
ticks_at() {
    local ticks
    save_screen "$1" >/dev/null && ticks=$(centimetre_ticks "$1") || return
    echo "centimetre ticks in columns $ticks; wanted ${*:2}"
    [[ $ticks == "${*:2} " ]]
}

E2E_X_START=dummy_start
E2E_PREFIX_SUFFIX=-dummy-monitor
e2e_begin 96
ruler_start
check "the ruler's menu opens" ruler_menu "${RULER_MIDDLE[@]}"
save_window "$shots-menu" "$(menu_window)"
check "its \"Натуральный размер\" can be chosen" true_size_item "$shots-menu" enabled
menu_keys "${RULER_TRUE_SIZE[@]}" Return
expect_fields "\"Натуральный размер\" writes 96 % into the scale field" 1010=96
# From the vertex in column 771, a centimetre every 0.96 x 567 twips of 15 to the pixel: 10 cm in 363 pixels,
# 100.4 mm of the 531 mm over 1920 pixels.
columns=$(awk 'BEGIN { for (k = 1; k <= 10; k++) print int((11565 + k * 544.32) / 15 + 0.5) }')
wait_for "the face is drawn at 96 %" "$GESTURE_SECONDS" ticks_at "$shots" $columns
check "the menu opens again" ruler_menu "${RULER_MIDDLE[@]}"
save_window "$shots-checked" "$(menu_window)"
check "its \"Натуральный размер\" is checked" true_size_item "$shots-checked" checked
menu_keys Escape
e2e_finish
