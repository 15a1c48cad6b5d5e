#!/bin/bash
# taskbar.sh restart|late: the notification icon survives the taskbar.
#   restart  a running ruler whose icon the shell has forgotten gets it back when a taskbar announces itself
#   late     a ruler started while the taskbar refuses its icon asks again, and comes to the taskbar that
#            announces itself later; its icon then hides and shows the ruler
source "$(dirname "$0")/ui.sh"

# icon_works: with the icon in the tray, a left click on it hides the ruler and another shows it.
icon_works() {
    local icon_x icon_y
    read -r icon_x icon_y < <(driver tray-point)
    check "the icon shows in the taskbar's tray" tray_looks "$icon_x" "$icon_y" icon
    click_at $((icon_x - 3)) "$icon_y"
    check "a left click on it hides the ruler" driver wait-window ruler hidden "$GESTURE_SECONDS"
    click_at $((icon_x + 3)) "$icon_y"
    check "another one shows it" driver wait-window ruler shown "$GESTURE_SECONDS"
}

case $1 in
    restart)
        ui_begin
        check "the shell holds the icon" driver tray-icon present "$GESTURE_SECONDS"
        check "until it forgets it" driver tray-forget
        check "then it holds none" driver tray-icon absent 0
        check "a taskbar announces itself" driver taskbar-created
        check "and the icon is added again" driver tray-icon present "$GESTURE_SECONDS"
        icon_works
        ;;
    late)
        e2e_begin 96
        E2E_DESKTOP=shell
        # The driver starts the ruler from inside the virtual desktop, behind a taskbar of its own.
        wine explorer "/desktop=$E2E_DESKTOP,$E2E_SCREEN" "$(windows_path "$E2E_DRIVER")" late-taskbar \
            "$(windows_path "$ORTELO_EXE")" 15 </dev/null >"$E2E_TMP/late" 2>&1 &
        check "the ruler is shown and shaped" driver wait-ruler 30
        wait_for "it offers its icon again after the first is refused" 20 grep -q '^offered=[2-9]' "$E2E_TMP/late"
        tr -d '\r' <"$E2E_TMP/late"
        check "and adds it when the real taskbar announces itself" driver tray-icon present "$GESTURE_SECONDS"
        icon_works
        ;;
    *)
        echo "usage: taskbar.sh restart|late" >&2
        exit 2
        ;;
esac
e2e_finish
