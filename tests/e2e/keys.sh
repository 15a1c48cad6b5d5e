#!/bin/bash
# The keys on the focused ruler: arrows move it by 10 pixels and with Ctrl by 1; after R they turn it by 10
# and 1 degrees; R again brings Move mode back; Enter opens the dialog.
source "$(dirname "$0")/gestures.sh"

gestures_begin

# Move mode, KEY DX DY in pixels: each step ends away from where the one before left the ruler, so that
# waiting for the new shape cannot pass on the old one.
x=0 y=0
while read -r key dx dy; do
    ruler_keys "$key"
    x=$((x + dx)) y=$((y + dy))
    expect_shape "$key moves the ruler by $dx,$dy pixels" "$START_LENGTH" "$START_WIDTH" \
        $((START_X + $(twips $x))) $((START_Y + $(twips $y))) 0
done <<'STEPS'
Right 10 0
Left -10 0
Down 0 10
Up 0 -10
ctrl+Right 1 0
ctrl+Down 0 1
ctrl+Left -1 0
ctrl+Up 0 -1
STEPS

ruler_keys r
expect_checks "R switches to Rotate mode" 1040=0 1041=1
mapfile -t vertex < <(driver texts 1002 1003)

# Rotate mode, KEY ANGLE: the angle each press leaves, counter-clockwise for Left and Up.
while read -r key angle; do
    ruler_keys "$key"
    expect_fields "$key turns the ruler to $angle degrees" "1004=$angle"
    expect_shape_of_fields "the shape is the ruler at $angle degrees"
done <<'STEPS'
Left 10
Up 20
Right 10
Down 0
Down 350
ctrl+Left 351
ctrl+Up 352
ctrl+Right 351
ctrl+Down 350
STEPS
expect_lines "turning keeps the vertex" driver texts 1002 1003 -- "${vertex[@]}"

ruler_keys r
expect_checks "R again switches back to Move mode" 1040=1 1041=0
x=$(field_twips 1002)
y=$(field_twips 1003)
ruler_keys Right
expect_vertex_moved "Right then moves the ruler 10 pixels again" "$x" "$y" "$(twips 10)" 0
expect_fields "and leaves the angle" 1004=350

check "the dialog is hidden" driver wait-window params hidden 1
ruler_keys Return
check "Enter opens it" driver wait-window params shown "$GESTURE_SECONDS"
e2e_finish
