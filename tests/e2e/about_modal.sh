#!/bin/bash
# The About box is modal for the notification icon too: while it is shown, neither a left click on the icon
# (which would hide the ruler behind the box) nor a right click (whose menu could end the program under it)
# does anything; once it is closed the icon works again.
source "$(dirname "$0")/ui.sh"

# How long a click is given to show an effect it must not have.
SETTLE_SECONDS=2

# stays SECONDS COMMAND...: the command holds every time it is asked until the seconds have passed.
stays() {
    local end=$((SECONDS + $1)) output
    shift
    while ((SECONDS < end)); do
        output=$("$@" 2>&1) || { printf '%s\n' "$output"; return 1; }
        sleep 0.2
    done
    [[ -n $output ]] && printf '%s\n' "$output"
    return 0
}

no_menu_shown() {
    ! driver wait-window menu shown 0 >/dev/null
}

ui_begin
read -r icon_x icon_y < <(driver tray-point)
ruler_menu "${RULER_MIDDLE[@]}" "${RULER_ABOUT[@]}" Return
check "\"&О Программе...\" opens the About box" driver wait-window about shown "$GESTURE_SECONDS"

click_at "$icon_x" "$icon_y"
check "a left click on the icon leaves the ruler shown behind the box" \
    stays "$SETTLE_SECONDS" driver wait-window ruler shown 0
check "and the box open" driver wait-window about shown 0
# Away from the first click, so that the two make no double-click.
xdotool mousemove $((icon_x + 3)) "$icon_y" click 3
check "a right click on the icon opens no menu" stays "$SETTLE_SECONDS" no_menu_shown
save_screen about-modal-icon-clicked

keys_to "$ABOUT_TITLE" Return
check "Return closes the box" driver wait-window about gone "$GESTURE_SECONDS"
check "and the ruler is still shown" driver wait-window ruler shown 0
click_at $((icon_x - 3)) "$icon_y"
check "then a left click on the icon hides the ruler again" driver wait-window ruler hidden "$GESTURE_SECONDS"
e2e_finish
