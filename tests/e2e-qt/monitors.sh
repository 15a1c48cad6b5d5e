#!/bin/bash
# monitors.sh right|left: two 1920 x 1080 monitors side by side on one wide X screen, the second right of the
# primary or left of it, as xrandr's monitors, which Qt reads. The ruler starts centred on the primary, and a drag
# takes it onto the second monitor and across the border between them, its window the box round it all the way.
source "$(dirname "$0")/lib.sh"

E2E_SCREEN=3840x1080
case $1 in
    right) primary=0 second=1920 ;;
    left) primary=1920 second=0 ;;
    *) echo "not a layout: $1" && exit 2 ;;
esac

# shape_at X: the ruler's X shape is the start ruler's, 378 x 76 pixels, from that column of the X screen: its
# window is the box round it, with the outline's reach of 2 pixels, and the shape stands inside that.
shape_at() {
    local facts
    facts=$(xwininfo -id "$RULER") || return
    grep -E 'Absolute upper-left|Width|Height' <<<"$facts"
    grep -q "Absolute upper-left X: *$(($1 - 2))\$" <<<"$facts" && grep -q "Absolute upper-left Y: *500\$" <<<"$facts" &&
        grep -q "Width: 383\$" <<<"$facts" && grep -q "Height: 81\$" <<<"$facts" &&
        "$X11_PROBE" shape "$RULER" | grep "bounding box 2,2 378x76,"
}

qt_begin
check "two monitors on the X screen" bash -c "xrandr --setmonitor primary 1920/531x1080/299+$primary+0 screen &&
    xrandr --setmonitor second 1920/531x1080/299+$second+0 none && xrandr --listmonitors"
ruler_start
wait_for "the ruler starts centred on the primary" 5 shape_at $((primary + 771))
xdotool mousemove $((primary + 900)) 540 mousedown 1 mousemove $((second + 900)) 540 mouseup 1
wait_for "a drag by 1920 pixels takes it onto the second monitor" 5 shape_at $((second + 771))
shot "monitors-$1-second"
# Both layouts end with the ruler from the X screen's column 1811 to 2189, across the border at 1920.
xdotool mousemove $((second + 900)) 540 mousedown 1 mousemove 1940 540 mouseup 1
wait_for "the ruler straddles the border" 5 shape_at 1811
shot "monitors-$1-border"
qt_finish
