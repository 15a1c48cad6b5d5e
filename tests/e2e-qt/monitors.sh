#!/bin/bash
# monitors.sh right|left: two 1920 x 1080 monitors side by side on one wide X screen, the second right of the
# primary or left of it, as xrandr's monitors, which Qt reads. The ruler window covers both, the ruler starts
# centred on the primary, and a drag takes it onto the second monitor and across the border between them.
source "$(dirname "$0")/lib.sh"

E2E_SCREEN=3840x1080
case $1 in
    right) primary=0 second=1920 ;;
    left) primary=1920 second=0 ;;
    *) echo "not a layout: $1" && exit 2 ;;
esac

# window_at X WIDTH: the ruler window's left edge and width on the X screen.
window_at() {
    local facts
    facts=$(xwininfo -id "$RULER") || return
    grep -E 'Absolute upper-left X|Width' <<<"$facts"
    grep -q "Absolute upper-left X: *$1\$" <<<"$facts" && grep -q "Width: $2\$" <<<"$facts"
}

# shape_at X: the ruler's X shape is the start ruler's, 378 x 76 pixels, from that column of the window.
shape_at() {
    "$X11_PROBE" shape "$RULER" | grep "bounding box $1,502 378x76,"
}

qt_begin
check "two monitors on the X screen" bash -c "xrandr --setmonitor primary 1920/531x1080/299+$primary+0 screen &&
    xrandr --setmonitor second 1920/531x1080/299+$second+0 none && xrandr --listmonitors"
ruler_start
check "the ruler window covers both monitors" window_at 0 3840
wait_for "the ruler starts centred on the primary" 5 shape_at $((primary + 771))
xdotool mousemove $((primary + 900)) 540 mousedown 1 mousemove $((second + 900)) 540 mouseup 1
wait_for "a drag by 1920 pixels takes it onto the second monitor" 5 shape_at $((second + 771))
shot "monitors-$1-second"
# Both layouts end with the ruler from the X screen's column 1811 to 2189, across the border at 1920.
xdotool mousemove $((second + 900)) 540 mousedown 1 mousemove 1940 540 mouseup 1
wait_for "the ruler straddles the border" 5 shape_at 1811
shot "monitors-$1-border"
qt_finish
