#!/bin/bash
# moved_face.sh: the ruler's window is the ruler's box, and a moving drag only moves it. The face it shows then
# is, pixel for pixel, the face painted at the start, moved along; and the face painted afresh where it ended
# up, when it is hidden and shown again there.
source "$(dirname "$0")/ui.sh"

# window_rect: the ruler window's place on the screen: left, top, right and bottom.
window_rect() {
    driver window ruler | sed -n 's/^rect=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\)$/\1 \2 \3 \4/p'
}

# settled_crop NAME LEFT TOP RIGHT BOTTOM: that part of the screen once two screenshots in a row agree, as the
# bare pixels of E2E_ARTIFACTS/NAME.ppm.
settled_crop() {
    local shot=$E2E_ARTIFACTS/moved-face-$1 tries
    for ((tries = 0; tries < 20; tries++)); do
        import -window root -crop "$(($4 - $2))x$(($5 - $3))+$2+$3" +repage "$shot.ppm" || return
        cmp -s "$shot.ppm" "$shot.previous.ppm" && break
        mv "$shot.ppm" "$shot.previous.ppm"
        sleep 0.25
    done
    rm -f "$shot.previous.ppm"
    echo "screenshot: $shot.ppm"
}

# same_pixels NAME NAME: the two crops are the same picture; otherwise how many pixels differ.
same_pixels() {
    local a=$E2E_ARTIFACTS/moved-face-$1.ppm b=$E2E_ARTIFACTS/moved-face-$2.ppm
    cmp -s "$a" "$b" && return
    echo "$(compare -metric AE "$a" "$b" null: 2>&1) pixels differ between $a and $b"
    return 1
}

gestures_begin
check "the window is the ruler's box, not the screen" driver expect-region "$E2E_SCREEN" "$E2E_TPP" 0
read -r left top right bottom < <(window_rect)
check "the window is smaller than the screen" test "$((right - left))x$((bottom - top))" != "$E2E_SCREEN"
settled_crop start "$left" "$top" "$right" "$bottom"

# Ten moves of 10 and 6 pixels, each of which only moves the window.
dx=100 dy=60
xdotool mousemove 1000 540 mousedown 1
for ((step = 1; step <= 10; step++)); do
    xdotool mousemove $((1000 + step * dx / 10)) $((540 + step * dy / 10))
done
xdotool mouseup 1
expect_shape "the drag moves the ruler by $dx,$dy pixels" "$START_LENGTH" "$START_WIDTH" \
    $((START_X + $(twips $dx))) $((START_Y + $(twips $dy))) 0
expect_lines "and its window by as many" driver window ruler -- \
    "rect=$((left + dx)),$((top + dy)),$((right + dx)),$((bottom + dy))"
settled_crop moved $((left + dx)) $((top + dy)) $((right + dx)) $((bottom + dy))
check "the moved face is the start face, pixel for pixel" same_pixels start moved

ruler_menu $((RULER_MIDDLE[0] + dx)) $((RULER_MIDDLE[1] + dy)) "${RULER_HIDE[@]}" Return
check "the ruler's \"&Скрыть\" hides it" driver wait-window ruler hidden "$GESTURE_SECONDS"
read -r icon_x icon_y < <(driver tray-point)
click_at "$icon_x" "$icon_y"
check "a click on the icon shows it again" driver wait-window ruler shown "$GESTURE_SECONDS"
expect_shape "where it was" "$START_LENGTH" "$START_WIDTH" $((START_X + $(twips $dx))) $((START_Y + $(twips $dy))) 0
settled_crop shown $((left + dx)) $((top + dy)) $((right + dx)) $((bottom + dy))
check "the face painted afresh there is the moved face, pixel for pixel" same_pixels moved shown
e2e_finish
