#!/bin/bash
# Marks: Shift held, the pointer over the ruler and a click leave a red line across it, which keeps its
# distance from the vertex as the ruler moves and turns; Shift released without a click leaves none; the
# menu's first item, "&Очистить", removes them all.
source "$(dirname "$0")/gestures.sh"

gestures_begin
# At 0 degrees a mark is a column of pure red from the ruler's top row down to its last.
top=$(pixel "$START_Y")
rows=$(($(pixel $((START_Y + START_WIDTH))) - top))
mark=1000
distance=$(($(twips "$mark") - START_X))

xdotool windowfocus --sync "$RULER_WINDOW" mousemove $((mark - 10)) 560 keydown shift mousemove "$mark" 560 \
    click 1 keyup shift
expect_red "Shift, the pointer at x $mark and a click leave a red line across the ruler there" marks-placed \
    "1x$rows+$mark+$top" "$rows"

ruler_keys Right
mark=$((mark + 10))
vertex_x=$((START_X + $(twips 10)))
expect_red "the line moves with the ruler" marks-moved "1x$rows+$mark+$top" "$rows"

xdotool windowfocus --sync "$RULER_WINDOW" keydown shift mousemove 1100 550
expect_red "while Shift is held, a second line follows the pointer" marks-pending \
    "$((1100 - mark + 1))x$rows+$mark+$top" $((2 * rows))
xdotool keyup shift
expect_red "releasing Shift without a click takes that line away" marks-cancelled "1x$rows+$mark+$top" "$rows"

# At 90 degrees the mark is a row across the turned ruler, as far above the vertex as it lay right of it,
# from the vertex's column to the last one before the far edge's.
ruler_keys r Left Left Left Left Left Left Left Left Left
expect_fields "R and nine times Left turn the ruler to 90 degrees" 1004=90
left=$(pixel "$vertex_x")
columns=$(($(pixel $((vertex_x + START_WIDTH))) - left))
expect_red "the line turns with the ruler" marks-turned \
    "${columns}x1+$left+$(pixel $((START_Y - distance)))" "$columns"

ruler_menu 800 400 Down Return
expect_red "the menu's first item removes the mark" marks-cleared none 0
ruler_keys Left
expect_red "and it stays away when the ruler is laid out again" marks-cleared-turned none 0
e2e_finish
