#!/bin/bash
# wayland.sh TIMES VARIABLE=VALUE...: the ruler started in that environment runs on the X server (on a
# Wayland desktop through XWayland, unless the user chose a platform) and says so on the error stream TIMES
# times.
source "$(dirname "$0")/lib.sh"
qt_begin
said=$1
shift
export "$@"
ruler_start
expect
check "the switch to XWayland is said $said times" test "$(grep -c 'XWayland' "$E2E_TMP/stderr")" -eq "$said"
qt_finish
