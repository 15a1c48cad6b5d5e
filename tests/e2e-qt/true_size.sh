#!/bin/bash
# true_size.sh edid|television|x-size: "Натуральный размер" on Xorg's dummy monitor of 1920 x 1080 pixels at
# 96 DPI, whose RandR output X says is so many millimetres, with an EDID on the output or none:
#   edid        an EDID of 384 bytes (two CTA-861 blocks after the base block) of a 531 x 299 mm monitor, X
#               saying 600 x 340 mm: the EDID stands, 100 x (1920 x 25.4 / 531) / 96 = 96 %
#   television  a television's EDID with 16:9 for its size (16 x 9 cm and 160 x 90 mm), X saying 160 x 90 mm as
#               drivers take it from that EDID: no size, so the item is greyed and the scale stays at 100 %
#               (160 mm would make it 318 %)
#   x-size      no EDID, X saying 531 x 299 mm: that size, 96 %
source "$(dirname "$0")/lib.sh"

case $1 in
    edid) x_size=(600 340) edid=(531 299 --extensions 2) scale=96 ;;
    television) x_size=(160 90) edid=(160 90 --basic 16 9) scale= ;;
    x-size) x_size=(531 299) edid=() scale=96 ;;
    *) echo "not a monitor: $1" && exit 2 ;;
esac

# The dummy server, its output given the size X reports and the EDID.
dummy_start() {
    xorg_dummy_start || return
    xrandr --output DUMMY0 --set WIDTH_MM "${x_size[0]}" --set HEIGHT_MM "${x_size[1]}" || return
    if ((${#edid[@]} > 0)); then
        python3 "$ORTELO_ROOT/tests/e2e/set_edid.py" "${edid[@]}"
    fi
}

dialog_open() {
    visible_window '^Параметры линейки$'
}

E2E_X_START=dummy_start
qt_begin
check "X reports the monitor's size" bash -c "xrandr | grep 'DUMMY0 connected.* ${x_size[0]}mm x ${x_size[1]}mm'"
ruler_start
# Очистить, Новая линейка, Переместить, Вращать, Натуральный размер.
ruler_menu 900 540 Down Down Down Down Down
shot "true-size-$1-menu"
xdotool key Return
if [[ -n $scale ]]; then
    expect "scale:$scale" apply
else
    # A greyed item takes no focus: the fifth step down reaches "Параметры", whose dialog opens.
    wait_for "the greyed item is passed over" 30 dialog_open
    expect
fi
shot "true-size-$1"
qt_finish
