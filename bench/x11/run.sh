#!/bin/bash
# What one pointer move costs the native ortelo on Xvfb with a window manager, beside the floor (floor.cpp: a
# Qt program that only sets its mask and repaints once a move), both measured in this run on the same virtual
# screen, and ortelo's memory over a long drag.
#
#   bash bench/x11/run.sh [BUILD_DIR]      the linux preset's build, build/linux by default
#
# TIMING_MOVES (2000) moves per timed drag, ROUNDS (3) rounds of the four drags taken in turn, the median
# reported; MEMORY_MOVES (100000) moves of the memory run, which stops after MEMORY_SECONDS (600) and says how
# far it got. Raw reports go to BUILD_DIR/bench-x11/.
set -uo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$ROOT/tests/wine/env.sh"  # xvfb_start, xvfb_stop

BUILD=$(realpath "${1:-$ROOT/build/linux}")
ORTELO_BIN=$BUILD/ortelo
FLOOR=$BUILD/bench/x11/x11_floor
DRIVER=$BUILD/bench/x11/x11_move_driver
TIMING_MOVES=${TIMING_MOVES:-2000}
ROUNDS=${ROUNDS:-3}
MEMORY_MOVES=${MEMORY_MOVES:-100000}
MEMORY_SECONDS=${MEMORY_SECONDS:-600}
SCREEN=1920x1080
REPORTS=$BUILD/bench-x11

for file in "$ORTELO_BIN" "$FLOOR" "$DRIVER"; do
    [[ -x $file ]] || { echo "missing $file: build the linux preset first" >&2; exit 1; }
done
mkdir -p "$REPORTS"
export LANG=C.UTF-8
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

PROGRAM_PID=
WM_PID=
cleanup() {
    [[ -n $PROGRAM_PID ]] && kill "$PROGRAM_PID" 2>/dev/null
    [[ -n $WM_PID ]] && kill "$WM_PID" 2>/dev/null
    xvfb_stop
}
trap cleanup EXIT
xvfb_start "$SCREEN" || exit 1
openbox </dev/null >/dev/null 2>&1 &
WM_PID=$!
for ((tries = 0; tries < 100; tries++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# The viewable window of that name, once it is there (10 s at most).
window_named() {
    local tries window
    for ((tries = 0; tries < 100; tries++)); do
        for window in $(xdotool search --name "$1" 2>/dev/null); do
            if xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
                echo "$window"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# measure REPORT WINDOW_NAME DRIVER_ARGUMENTS -- PROGRAM...: a fresh start of the program, then one drag by the
# driver.
measure() {
    local report=$REPORTS/$1.txt name=$2 window status
    shift 2
    local driver=()
    while [[ $1 != -- ]]; do
        driver+=("$1")
        shift
    done
    shift
    "$@" </dev/null >/dev/null 2>&1 &
    PROGRAM_PID=$!
    if ! window=$(window_named "$name"); then
        echo "FAIL $1: no window $name" | tee "$report"
        return 1
    fi
    sleep 0.5  # its first paint is over
    "$DRIVER" --pid "$PROGRAM_PID" --server-pid "$XVFB_PID" "${driver[@]/WINDOW/$window}" >"$report" 2>&1
    status=$?
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null
    PROGRAM_PID=
    if ((status != 0)); then
        echo "FAIL $(basename "$report") (exit status $status):" && cat "$report"
    fi
    return "$status"
}

figure() {
    awk -v name="$2" '$1 == name { print $2 }' "$REPORTS/$1.txt"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (a > 0 && b != "") printf "%.2f", b / a; else printf "-" }'
}

started=$SECONDS
failed=0
for ((round = 1; round <= ROUNDS; round++)); do
    for drag in move turn; do
        measure "floor-$drag-$round" '^Floor$' WINDOW "$drag" "$TIMING_MOVES" -- "$FLOOR" "$drag" || failed=1
        measure "ortelo-$drag-$round" '^Form1$' WINDOW "$drag" "$TIMING_MOVES" -- "$ORTELO_BIN" || failed=1
    done
done
measure ortelo-memory '^Form1$' --max-seconds "$MEMORY_SECONDS" --every $((MEMORY_MOVES / 20)) WINDOW turn \
    "$MEMORY_MOVES" -- "$ORTELO_BIN" || failed=1

# FIGURE PROGRAM DRAG: its median over the rounds.
over_rounds() {
    local round
    for ((round = 1; round <= ROUNDS; round++)); do
        figure "$2-$3-$round" "$1"
    done | median
}

echo "One pointer move of a left drag on Xvfb $SCREEN with openbox, Qt $(qmake6 -query QT_VERSION 2>/dev/null ||
    echo 6), median of $ROUNDS rounds of $TIMING_MOVES moves:"
printf '%-14s %10s %11s %6s %10s %11s %6s %10s %11s\n' "per move, ms" "floor wall" "ortelo wall" ratio \
    "floor CPU" "ortelo CPU" ratio "X floor" "X ortelo"
declare -A DRAG_NAME=([move]="moving drag" [turn]="turning drag")
for drag in move turn; do
    fw=$(over_rounds wall_ms_per_move floor "$drag") ow=$(over_rounds wall_ms_per_move ortelo "$drag")
    fc=$(over_rounds cpu_ms_per_move floor "$drag") oc=$(over_rounds cpu_ms_per_move ortelo "$drag")
    fx=$(over_rounds server_cpu_ms_per_move floor "$drag") ox=$(over_rounds server_cpu_ms_per_move ortelo "$drag")
    printf '%-14s %10s %11s %6s %10s %11s %6s %10s %11s\n' "${DRAG_NAME[$drag]}" "$fw" "$ow" "$(ratio "$fw" "$ow")" \
        "$fc" "$oc" "$(ratio "$fc" "$oc")" "$fx" "$ox"
done
echo "(wall: from a move sent to the window's new shape; CPU: the program's process, all its threads, and the"
echo " X server's, from /proc)"
echo
echo "ortelo's memory over a turning drag of $(figure ortelo-memory moves) moves ($(figure ortelo-memory seconds) s):"
printf '%-22s %10s %10s\n' "KB" before after
printf '%-22s %10s %10s\n' "resident (VmRSS)" "$(figure ortelo-memory rss_kb_before)" "$(figure ortelo-memory rss_kb_after)"
printf '%-22s %10s %10s\n' "anonymous (RssAnon)" "$(figure ortelo-memory rss_anon_kb_before)" \
    "$(figure ortelo-memory rss_anon_kb_after)"
# Past the first checkpoint the buffers and caches a drag needs are in place: growth from there on is a leak.
awk '$1 == "memory_at" {
        printf "  after %6d moves: resident %6d KB, anonymous %6d KB\n", $2, $4, $6
        if (!first) { first = $2; rss = $4; anon = $6 }
        last = $2; drss = $4 - rss; danon = $6 - anon
    }
    END { if (last > first) printf "  from move %d to %d: resident %+d KB, anonymous %+d KB (%.2f bytes a move)\n",
                                   first, last, drss, danon, danon * 1024 / (last - first) }' "$REPORTS/ortelo-memory.txt"
echo "  at $(figure ortelo-memory wall_ms_per_move) ms wall and $(figure ortelo-memory cpu_ms_per_move) ms CPU a move"
echo "Raw reports: $REPORTS/  ($((SECONDS - started)) s)"
exit "$failed"
