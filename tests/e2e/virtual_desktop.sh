#!/bin/bash
# The ruler started inside Wine's virtual desktop, where the interaction tests run it: the same start as on a
# bare X server, found through the desktop the program lives on.
source "$(dirname "$0")/lib.sh"

e2e_begin 96
desktop_ruler_start
check_start_state 0 0
e2e_finish
