#!/bin/bash
# nested_tray.sh: in a nested KDE session (nested_lib.sh) whose notification area is a StatusNotifierItem host
# on the session bus, a panel along the top of the screen, the ruler finds it: its icon shows there, and a
# click on the icon hides the ruler and another shows it again.
source "$(dirname "$0")/nested_lib.sh"
nested_begin kde

host_panel() {
    inside viewable $(inside xdotool search --class '^gtk-sni-tray-standalone$' 2>/dev/null)
}

# A session bus of the case's own, for the host and the ruler.
{
    read -r DBUS_SESSION_BUS_ADDRESS
    read -r bus
} < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
E2E_PIDS+=("$bus")
background status-notifier-watcher
sleep 1
background env DISPLAY="$INNER" gtk-sni-tray-standalone
wait_for "the host's panel is shown" 10 host_panel
bare_screen
nested_ruler_start
check "it finds the notification area" not grep 'no notification area' "$E2E_TMP/stderr"
wait_for "its icon shows in the panel" 10 not pixels_like bare 0 0 30 30
DISPLAY=$OUTER shot "nested-kde-tray"
outside mousemove 15 15 click 1
wait_for "a click on the icon hides the ruler" 3 not inside viewable "$RULER"
sleep "$DOUBLE_CLICK_PAUSE"
outside click 1
wait_for "another shows it again" 3 inside viewable "$RULER"
qt_finish
