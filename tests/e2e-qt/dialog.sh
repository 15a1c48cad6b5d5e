#!/bin/bash
# The parameters dialog typed into: the core's filter on every key, Enter and Esc, the warning box that keeps
# the focus in a malformed field, and what the applied values do to the ruler.
source "$(dirname "$0")/lib.sh"
qt_begin
ruler_start

# field INDEX: a click into Text1(INDEX) of the dialog, whose place the design table gives, and its text cleared.
field() {
    local frameLeft=1500 frameTop=60 left=1380 top=$((240 + 360 * $1))
    xdotool mousemove --window "$(dialog_window)" $(((frameLeft + left + 457) / 15)) $(((frameTop + top + 157) / 15)) \
        click 1 key End $(printf 'BackSpace %.0s' {1..12})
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

# The window manager's close of the dialog is its close request: it ends the program.
# From the bottom: Выход, Скрыть, Показать (both enabled until the first hide or show), Параметры...
tray_menu Up Up Up Up Return
wait_for "the icon's Параметры... opens it again" 3 dialog_window
xdotool key alt+F4
program_ends "the window manager's close of the dialog ends the program"
qt_finish
