#!/bin/bash
# Новая линейка starts this program's own file, with no shell, with the angle a quarter turn back as its one
# argument: a second ruler at 270°, a process of its own. Выход then ends the first program alone.
source "$(dirname "$0")/lib.sh"
qt_begin
ruler_start
FIRST=$RULER

other_ruler() {
    visible_window "$RULER_TITLE" | grep -vx "$FIRST"
}

# The process that owns a window, from the pid that Qt sets on it.
window_pid() {
    xprop -id "$1" _NET_WM_PID | awk '{ print $3 }'
}

# arguments_are PID ARGUMENT...: the process's command line, word by word.
arguments_are() {
    local pid=$1
    shift
    diff <(tr '\0' '\n' <"/proc/$pid/cmdline") <(printf '%s\n' "$@")
}

ruler_menu 900 540 Down Down Return  # Очистить, Новая линейка
wait_for "a second ruler appears" 10 other_ruler
RULER=$(other_ruler | head -n 1)
second=$(window_pid "$RULER")
E2E_PIDS+=("$second")
check "it is a process of its own" test "$second" != "$RULER_PID"
check "started from this program's file with -90 alone" arguments_are "$second" "$(readlink -f "$ORTELO_BIN")" -90
RULER_ARG=-90 expect
shot new-ruler

# The first ruler's left end, clear of the second one.
ruler_menu 790 540 Up Return
program_ends "Выход ends the first program"
check "the second ruler stays" visible_window "$RULER_TITLE"
RULER_ARG=-90 expect
shot new-ruler-alone
qt_finish
