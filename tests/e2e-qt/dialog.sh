#!/bin/bash
# The parameters dialog typed into: the core's filter on every key, Enter and Esc, the warning box that keeps
# the focus in a malformed field, and what the applied values do to the ruler.
source "$(dirname "$0")/lib.sh"
qt_begin
ruler_start

# click_field LEFT TOP: a click into the field whose top-left corner lies there in the dialog, in twips, and its
# text cleared.
click_field() {
    xdotool mousemove --window "$(dialog_window)" $((($1 + 457) / 15)) $((($2 + 157) / 15)) \
        click 1 key End $(printf 'BackSpace %.0s' {1..12})
}

# field INDEX: Text1(INDEX) of the dialog, whose place the design table gives, inside its frame at 1500, 60.
field() {
    click_field $((1500 + 1380)) $((60 + 240 + 360 * $1))
}

# The scale field, inside its frame at 60, 2340.
scale_field() {
    click_field $((60 + 240)) $((2340 + 240))
}

xdotool mousemove 900 540 click --repeat 2 --delay 100 1
wait_for "a double-click opens the dialog" 3 dialog_window
shot dialog
steps=(down:1:0:900:540 up:1:0:900:540 dbl:900:540)

# The angle: Enter applies.
field 4
xdotool type 30
xdotool key Return
steps+=(field:4:30 apply)
expect "${steps[@]}"

# The length: a letter, a Cyrillic letter and a plus are swallowed; the comma becomes a point.
field 0
xdotool type '1a2ж+,5'
xdotool key Return
steps+=(field:0:12.5 apply)
expect "${steps[@]}"
shot dialog-typed

# The vertex X: a malformed number brings the warning when the focus leaves, and the focus stays in the field.
field 2
xdotool type '1.2.3'
xdotool key Tab
wait_for "leaving a malformed field brings the warning" 3 visible_window "$WARNING_TITLE"
shot dialog-warning
xdotool key Return
wait_for "the warning closes" 3 not visible_window "$WARNING_TITLE"
xdotool key End $(printf 'BackSpace %.0s' {1..12})
xdotool type 5
xdotool key Return
steps+=(field:2:5 apply)
expect "${steps[@]}"

# Esc applies and hides.
field 3
xdotool type 4
shot dialog-before-esc
xdotool key Escape
wait_for "Esc hides the dialog" 3 not dialog_window
steps+=(field:3:4 apply)
expect "${steps[@]}"
shot dialog-closed

# The heaviest face: 50 cm along the screen's diagonal at 1 %. A drag then only moves the window; what it shows
# is what a fresh paint at the new place shows, pixel for pixel.
xdotool mousemove 372 89 click --repeat 2 --delay 100 1
wait_for "a double-click on the turned ruler opens the dialog" 3 dialog_window
steps+=(down:1:0:372:89 up:1:0:372:89 dbl:372:89)
for typed in 4:330.64 0:50 2:1 3:1; do
    field "${typed%%:*}"
    xdotool type -- "${typed#*:}"
    steps+=("field:$typed")
done
# An emptied scale field reads 1 at once.
scale_field
xdotool key Escape
wait_for "Esc applies the diagonal at 1 % and hides the dialog" 3 not dialog_window
steps+=(scale:1 apply)
expect "${steps[@]}"
shot dialog-diagonal
xdotool mousemove 348 256 mousedown 1 mousemove 373 271 mousemove 398 286 mouseup 1
steps+=(down:1:0:348:256 move:1:0:373:271 move:1:0:398:286 up:1:0:398:286)
expect "${steps[@]}"
shot dialog-diagonal-dragged

# The window manager's close of the dialog is its close request: it ends the program.
# From the bottom: Выход, Скрыть, Показать (both enabled until the first hide or show), Параметры...
tray_menu Up Up Up Up Return
wait_for "the icon's Параметры... opens it again" 3 dialog_window
xdotool key alt+F4
program_ends "the window manager's close of the dialog ends the program"
qt_finish
