#!/bin/bash
# The ruler started inside Wine's virtual desktop, where the interaction tests run it: the same start as on a
# bare X server, found through the desktop the program lives on.
source "$(dirname "$0")/lib.sh"

e2e_begin 96
E2E_DESKTOP=shell
wine explorer "/desktop=$E2E_DESKTOP,$E2E_SCREEN" "$(windows_path "$ORTELO_EXE")" </dev/null >/dev/null 2>&1 &
check "the ruler is shown and shaped" driver wait-ruler 30
check_start_state 0 0
e2e_finish
