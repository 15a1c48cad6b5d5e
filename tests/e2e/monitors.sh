#!/bin/bash
# monitors.sh right|left: two 1920 x 1080 monitors side by side on one wide X screen, the second right of the
# primary or left of it. xrandr makes them two monitors of the X server, which Wine reads through Xinerama
# when it is told to leave XRandR alone. The ruler draws on both, starts on the primary, and a left drag takes
# it onto the second monitor and back across the border between them.
source "$(dirname "$0")/gestures.sh"

E2E_SCREEN=3840x1080
# The server must keep the monitors after xrandr, its first client, has gone.
E2E_XVFB_ARGS=(-noreset)
E2E_PREFIX_SUFFIX=-two-monitors
START_X=11565
START_Y=7533

# monitors PRIMARY_X SECOND_X: the two monitors, by their left edges on the X screen.
monitors() {
    xrandr --setmonitor primary "1920/531x1080/299+$1+0" screen >/dev/null &&
        xrandr --setmonitor second "1920/531x1080/299+$2+0" none && xrandr --listmonitors
}

# shows_face LEFT face|bare: the band the ruler moves along, on the 1920-pixel monitor from that X column of the
# screenshot, shows the ruler's face, or nothing but the bare black screen. (Bare Xvfb puts the notification
# icon's window at the top-left corner.)
shows_face() {
    local colours
    colours=$(convert "$E2E_ARTIFACTS/$shot.png" -crop "1920x300+$1+400" -format %k info:) || return
    echo "$colours colours across the middle of the monitor at $1"
    if [[ $2 == bare ]]; then ((colours == 1)); else ((colours > 1)); fi
}

# border_ticks COLUMN: the ruler's face, ticks and all, on both sides of the border at that X column.
border_ticks() {
    local side colours
    for side in $(($1 - 20)) "$1"; do
        colours=$(convert "$E2E_ARTIFACTS/$shot.png" -crop "20x70+$side+505" -format %k info:) || return
        echo "$colours colours in the 20 columns from $side"
        ((colours > 1)) || return
    done
}

# expect_region DESCRIPTION X: the shape is the start ruler with its vertex at X twips from the left edge of the
# two monitors, and the window its box.
expect_region() {
    wait_for "$1" 5 driver expect-region-twips 15 5670 1134 "$2" "$START_Y" 0
}

e2e_begin 96
case $1 in
    right) primary=0 second=1920 ;;
    left) primary=1920 second=0 ;;
    *) check "a known case: $1" false && exit 1 ;;
esac
# Wine reads its monitors when its first program starts: after the X server has them and the key is set.
check "two monitors on the X screen" monitors "$primary" "$second"
wine reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
wineserver -k
wine_prefix_ready 96 || exit 1
ruler_start

# The monitors' left edge: the primary's top-left corner is Windows' origin.
origin=$((primary == 0 ? 0 : -1920))
window_x=$((-origin * 15))
expect_region "the ruler starts centred on the primary" $((window_x + START_X))
expect_lines "its vertex in the primary's coordinates" driver texts 1002 1003 -- 1002=20.39682 1003=13.28571

shot=monitors-$1-second
drag 1 $((primary + 960)) 540 $((second + 960)) 540
expect_region "a drag by 1920 pixels takes it onto the second monitor" $((window_x + START_X + (second - primary) * 15))
if [[ $1 == right ]]; then
    expect_lines "its X beyond the primary's width" driver texts 1002 -- 1002=71.19048
else
    expect_lines "its X negative, left of the primary" driver texts 1002 -- 1002=-30.39682
fi
save_screen "$shot"
check "the second monitor shows the ruler" shows_face "$second" face
check "the primary is bare" shows_face "$primary" bare

# Back by 880 pixels from the right monitor, or on by 1040 from the left one: in both layouts the ruler then
# lies across the border, from the X screen's column 1811 to 2189.
shot=monitors-$1-border
drag 1 $((second + 960)) 540 2000 540
expect_region "the ruler straddles the border" 27165
save_screen "$shot"
check "its ticks go on across the border" border_ticks 1920
e2e_finish
