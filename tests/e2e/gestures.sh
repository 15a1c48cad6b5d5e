# Sourced by the cases that move, turn, lengthen and mark the ruler with xdotool's pointer and keys inside
# Wine's virtual desktop at 96 DPI: the start state in twips, the gestures, and checks that wait for their
# effect, since the program handles the input in its own time.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# How long a gesture's effect may take to show.
GESTURE_SECONDS=5

# gestures_begin: a fresh ruler in the virtual desktop; its start state and its X window.
gestures_begin() {
    e2e_begin 96
    desktop_ruler_start || { e2e_finish; exit 1; }
    local screen_width=${E2E_SCREEN%x*} screen_height=${E2E_SCREEN#*x}
    START_LENGTH=5670
    START_WIDTH=1134
    # Centred, in whole twips on this screen.
    START_X=$(((screen_width * E2E_TPP - START_LENGTH) / 2))
    START_Y=$(((screen_height * E2E_TPP - START_WIDTH) / 2))
    RULER_WINDOW=$(ruler_window)
}

twips() {
    echo $(($1 * E2E_TPP))
}

# The pixel nearest to a whole positive number of twips: with an odd number of twips per pixel there is no
# half to break.
pixel() {
    echo $(((2 * $1 + E2E_TPP) / (2 * E2E_TPP)))
}

# press_and_move BUTTON X0 Y0 X1 Y1: presses at the first point and moves through the middle to the second.
press_and_move() {
    local button=$1 x0=$2 y0=$3 x1=$4 y1=$5
    xdotool mousemove "$x0" "$y0" mousedown "$button" \
        mousemove $(((x0 + x1) / 2)) $(((y0 + y1) / 2)) mousemove "$x1" "$y1"
}

# drag BUTTON X0 Y0 X1 Y1: the same, released at the second point. Two presses closer together than a few
# pixels within half a second make a double-click, so the cases never press twice at one place.
drag() {
    press_and_move "$@"
    xdotool mouseup "$1"
}

# ruler_keys KEY...: the keys reach the ruler, wherever the pointer is.
ruler_keys() {
    xdotool windowfocus --sync "$RULER_WINDOW" key "$@"
}

# expect_shape DESCRIPTION LENGTH WIDTH X Y ANGLE: the shape becomes the ruler of exactly this state, in twips
# and degrees.
expect_shape() {
    wait_for "$1" "$GESTURE_SECONDS" driver expect-region-twips "$E2E_TPP" "${@:2}"
}

# expect_shape_of_fields DESCRIPTION [ANGLE]: the shape becomes the ruler that the dialog's fields describe.
# ANGLE stands for the angle field, which keeps only 7 digits of the angle the shape was cut at.
expect_shape_of_fields() {
    wait_for "$1" "$GESTURE_SECONDS" _shape_of_fields "${@:2}"
}

_shape_of_fields() {
    local -A field
    local id text
    while IFS='=' read -r id text; do
        field[$id]=$text
    done < <(driver texts 1000 1001 1002 1003 1004)
    driver expect-region-cm "$E2E_TPP" "${field[1000]}" "${field[1001]}" "${field[1002]}" "${field[1003]}" \
        "${1:-${field[1004]}}"
}

# expect_fields DESCRIPTION ID=TEXT...: the dialog's fields come to read these texts.
expect_fields() {
    _expect_controls texts "$@"
}

# expect_checks DESCRIPTION ID=0|1...: the dialog's buttons come to be checked (1) or not (0).
expect_checks() {
    _expect_controls checks "$@"
}

# _expect_controls texts|checks DESCRIPTION ID=VALUE...: what the driver's command tells of those controls.
_expect_controls() {
    local kind=$1 description=$2 ids=("${@:3}")
    wait_for "$description" "$GESTURE_SECONDS" shows_lines driver "$kind" "${ids[@]%%=*}" -- "${@:3}"
}

# field_twips ID: the twips a field's centimetres stand for.
field_twips() {
    driver texts "$1" | awk -F= '{ printf "%.6f\n", $2 * 567 }'
}

# expect_vertex_moved DESCRIPTION X Y DX DY: the vertex fields come to stand for X + DX, Y + DY twips, within
# what their 7 digits can tell.
expect_vertex_moved() {
    wait_for "$1" "$GESTURE_SECONDS" _vertex_moved "${@:2}"
}

_vertex_moved() {
    local x y
    x=$(field_twips 1002)
    y=$(field_twips 1003)
    echo "the vertex went from $1,$2 to $x,$y twips, wanted a travel of $3,$4"
    awk -v x="$x" -v y="$y" -v x0="$1" -v y0="$2" -v dx="$3" -v dy="$4" \
        'BEGIN { exit !((x - x0 - dx) ^ 2 < 0.01 && (y - y0 - dy) ^ 2 < 0.01) }'
}

# expect_field_near DESCRIPTION ID VALUE: the field reads VALUE written with 7 significant digits, give or take
# one in the last digit for the Single the program multiplies in.
expect_field_near() {
    wait_for "$1" "$GESTURE_SECONDS" _field_near "$2" "$3"
}

_field_near() {
    local text
    text=$(driver texts "$1") || return
    echo "$text, wanted $2"
    awk -v got="${text#*=}" -v want="$2" 'BEGIN {
        unit = 10 ^ (int(log(want < 0 ? -want : want) / log(10) + 100) - 100 - 6)
        exit !(got - want <= unit && want - got <= unit)
    }'
}

# The 7 significant digits the fields show a Single in (no angle the cases reach needs an exponent).
field_text() {
    awk -v value="$1" 'BEGIN { printf "%.7G\n", value }'
}

# red_pixels NAME: takes that screenshot and tells where its pure red (255, 0, 0) pixels lie: "WxH+X+Y N",
# their bounding box and number, or "none 0".
red_pixels() {
    local shot=$E2E_ARTIFACTS/$1.png box count
    save_screen "$1" >/dev/null || return
    read -r box count < <(convert "$shot" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' \
        -format '%@ %[fx:round(mean*w*h)]\n' info: 2>/dev/null)
    ((count == 0)) && box=none
    echo "$box $count"
}

# expect_red DESCRIPTION NAME BOX N: the screenshot's pure red comes to be exactly that.
expect_red() {
    wait_for "$1" "$GESTURE_SECONDS" _red_is "$2" "$3 $4"
}

_red_is() {
    local red
    red=$(red_pixels "$1") || return
    echo "red pixels: $red, wanted $2; screenshot: $E2E_ARTIFACTS/$1.png"
    [[ $red == "$2" ]]
}

# ruler_menu X Y [KEY...]: a right click there opens a menu (the ruler's, or the icon's on the notification
# icon), which the keys then work; without keys it stays open.
ruler_menu() {
    xdotool mousemove "$1" "$2" click 3
    driver wait-window menu shown "$GESTURE_SECONDS" || return
    (($# == 2)) || menu_keys "${@:3}"
}

# menu_keys KEY...: the keys go to the open menu.
menu_keys() {
    local window
    window=$(menu_window) && xdotool windowfocus --sync "$window" key "$@"
}

# menu_window: the open menu's X window, the program's only shown X window without a title but for the window
# of one pixel that holds the keyboard for a menu whose owner is hidden.
menu_window() {
    local window
    for window in $(viewable $(xdotool search --class Ortelo.exe 2>/dev/null)); do
        if [[ -z $(xdotool getwindowname "$window") && $(xdotool getwindowgeometry "$window") != *"Geometry: 1x1"* ]]; then
            echo "$window"
            return
        fi
    done
    echo "no menu window" >&2
    return 1
}
