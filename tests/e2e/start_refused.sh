#!/bin/bash
# start_refused.sh TEXT CLASS [PARENT_CLASS]: the system refuses the program every window of CLASS (with
# PARENT_CLASS: every such child of a window of that class); the program must show one box with its title
# saying TEXT and end with exit code 1: no crash, no hang, no blank screen.
source "$(dirname "$0")/lib.sh"

: "${E2E_REFUSAL_HOOK:?}"
e2e_begin 96
expect_lines "one box says what failed, and the program ends with 1" \
    driver start-refused "$(windows_path "$E2E_REFUSAL_HOOK")" "$(windows_path "$ORTELO_EXE")" "${@:2}" -- \
    "box=$1" boxes=1 exit=1
e2e_finish
