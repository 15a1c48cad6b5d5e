#!/bin/bash
# With no X display to show a box on, the program still says why it cannot start: one line on its error stream,
# and exit status 1.
source "$(dirname "$0")/lib.sh"

e2e_begin 96
(unset DISPLAY && exec wine "$ORTELO_EXE" </dev/null >"$E2E_TMP/out" 2>"$E2E_TMP/err")
status=$?
check "exit status 1 (was $status)" test "$status" -eq 1
check "one line on the error stream says why" grep -qx 'Ортело: Не удалось создать служебное окно программы.' \
    "$E2E_TMP/err"
check "and only that one" test "$(wc -l <"$E2E_TMP/err")" -eq 1
e2e_finish
