#!/bin/bash
# drag.sh move|turn|middle: the ruler dragged with the pointer, each case on a fresh ruler.
#   move    a left drag in Move mode moves it by the pointer's travel
#   turn    after R, a left drag turns it about its vertex
#   middle  a middle drag in Move mode turns it as well, and leaves the mode at Move
#   long    a ruler longer than the desktop is wide follows a moving drag to its end
source "$(dirname "$0")/ui.sh"

# turn_by_drag BUTTON X0 Y0 X1 Y1: the drag turns the ruler about its vertex, from the direction of the press
# point to that of the release point.
turn_by_drag() {
    local button=$1 x0=$2 y0=$3 x1=$4 y1=$5 vertex angle shown
    angle=$(driver turn-angle "$START_X" "$START_Y" 0 "$(twips "$x0")" "$(twips "$y0")" "$(twips "$x1")" \
        "$(twips "$y1")") || { check "the angle of the turn: $angle" false; return; }
    mapfile -t vertex < <(driver texts 1002 1003)
    drag "$button" "$x0" "$y0" "$x1" "$y1"
    shown=$(field_text "$angle")
    expect_fields "the drag from $x0,$y0 to $x1,$y1 turns the ruler to $shown degrees" "1004=$shown"
    expect_lines "the vertex stays" driver texts 1002 1003 -- "${vertex[@]}"
    expect_shape_of_fields "the shape is the ruler at that angle" "$angle"
}

move_case() {
    local dx=100 dy=60
    drag 1 1000 540 $((1000 + dx)) $((540 + dy))
    expect_shape "a left drag by $dx,$dy pixels moves the shape by as many" \
        "$START_LENGTH" "$START_WIDTH" $((START_X + $(twips $dx))) $((START_Y + $(twips $dy))) 0
    expect_shape_of_fields "the fields describe the moved ruler"
}

turn_case() {
    ruler_keys r
    expect_checks "R switches the dialog's mode to Rotate" 1040=0 1041=1
    turn_by_drag 1 1100 540 1000 300
    save_screen drag-turned
}

middle_case() {
    local x y
    # To the left of the vertex's column and below it: the turn passes through the half-turn correction.
    turn_by_drag 2 1100 560 700 800
    expect_checks "after the middle drag the mode is Move again" 1040=1 1041=0
    x=$(field_twips 1002)
    y=$(field_twips 1003)
    # Halfway from the vertex to the release point lies on the turned ruler.
    drag 1 735 651 785 621
    expect_shape_of_fields "a left drag then keeps the angle"
    expect_vertex_moved "and moves the vertex by the pointer's travel" "$x" "$y" "$(twips 50)" "$(twips -30)"
}

long_case() {
    local dx=100 dy=-60 step x y
    # Along the desktop's diagonal from its left edge: the ruler's box is larger than the desktop both ways.
    open_dialog
    set_field "${FIELD[length]}" 58
    set_field "${FIELD[x]}" 0
    set_field "${FIELD[y]}" 26.5
    set_field "${FIELD[angle]}" 29.35775
    xdotool key Return
    keys_to "$DIALOG_TITLE" Escape
    check "the dialog goes" driver wait-window params hidden "$GESTURE_SECONDS"
    expect_shape_of_fields "the ruler lies along the diagonal"
    x=$(field_twips 1002)
    y=$(field_twips 1003)
    # Move by move, each standing before the next, as a hand's moves do: Wine's desktop stopped moving a window
    # larger than itself after a few. (Wine maps a pointer event that comes while its window is still being moved
    # by the window's new place, so moves sent faster than the ruler stands let it jump ahead of the pointer.)
    xdotool mousemove 890 545 mousedown 1
    for ((step = 1; step <= 10; step++)); do
        xdotool mousemove $((890 + step * dx / 10)) $((545 + step * dy / 10))
        # The hidden dialog's fields are written when it shows: the shape tells where the ruler stands.
        expect_shape "move $step of a drag by $dx,$dy pixels moves it by $((step * dx / 10)),$((step * dy / 10))" \
            "$(field_twips 1000)" "$(field_twips 1001)" "$(awk -v a="$x" -v d="$(twips $((step * dx / 10)))" \
            'BEGIN { print a + d }')" "$(awk -v a="$y" -v d="$(twips $((step * dy / 10)))" 'BEGIN { print a + d }')" \
            29.35775
    done
    xdotool mouseup 1
    expect_shape_of_fields "and its shape with it"
    save_screen drag-long
}

gestures_begin
case $1 in
    move | turn | middle | long) "$1_case" ;;
    *) check "a known case: $1" false ;;
esac
e2e_finish
