#!/bin/bash
# The grip inside the ruler's far end at 0 degrees: dragging it lengthens or shortens the ruler by the
# pointer's travel; the release keeps the length between 10 cm and the screen's diagonal.
source "$(dirname "$0")/gestures.sh"

# grip_at LENGTH X: a pixel column of the grip, 6 pixels (90 twips) inside the far end of a ruler of that
# length in twips whose vertex lies at X twips; the grip reaches 200 twips in.
grip_at() {
    echo $((($2 + $1) / E2E_TPP - 6))
}

gestures_begin
length=$START_LENGTH

# 189 pixels are 2835 twips, 5 cm.
grip=$(grip_at "$length" "$START_X")
drag 1 "$grip" 540 $((grip + 189)) 540
length=$((length + $(twips 189)))
expect_fields "dragging the grip 189 pixels outward lengthens the ruler by 5 cm" 1000=15
expect_shape "the shape is the ruler of 15 cm" "$length" "$START_WIDTH" "$START_X" "$START_Y" 0

# 432 pixels inward leave 2025 twips while the button is held.
grip=$(grip_at "$length" "$START_X")
press_and_move 1 "$grip" 560 $((grip - 432)) 560
expect_shape "dragged inward past 10 cm, the ruler is shorter while the button is held" \
    $((length - $(twips 432))) "$START_WIDTH" "$START_X" "$START_Y" 0
xdotool mouseup 1
expect_fields "the release brings it back to 10 cm" 1000=10
expect_shape "and its shape with it" "$START_LENGTH" "$START_WIDTH" "$START_X" "$START_Y" 0

# The diagonal is longer than the screen is wide: the ruler first goes left until its vertex lies 300 pixels
# off the screen, then its grip is dragged to the screen's right edge.
drag 1 1100 545 29 545
x=$((START_X - $(twips 1071)))
expect_shape "the ruler moved left off the screen" "$START_LENGTH" "$START_WIDTH" "$x" "$START_Y" 0
grip=$(grip_at "$START_LENGTH" "$x")
right=$((${E2E_SCREEN%x*} - 1))
press_and_move 1 "$grip" 530 "$right" 530
expect_shape "dragged past the diagonal, the ruler is longer while the button is held" \
    $((START_LENGTH + $(twips $((right - grip))))) "$START_WIDTH" "$x" "$START_Y" 0
xdotool mouseup 1
# As the ruler works it out: the screen's height and width in twips, the root in Double, kept as a Single.
diagonal=$(awk -v w=$((${E2E_SCREEN%x*} * E2E_TPP)) -v h=$((${E2E_SCREEN#*x} * E2E_TPP)) \
    'BEGIN { printf "%.17g\n", sqrt(h * h + w * w) }')
expect_shape "the release cuts it to the screen's diagonal" "$diagonal" "$START_WIDTH" "$x" "$START_Y" 0
expect_field_near "the length field shows the diagonal in centimetres" 1000 \
    "$(awk -v d="$diagonal" 'BEGIN { printf "%.17g\n", d / 567 }')"
e2e_finish
