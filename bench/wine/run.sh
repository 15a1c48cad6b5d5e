#!/bin/bash
# What one pointer move costs Ortelo.exe under Wine, beside the floor (floor.cpp: only what the platform must do
# per move), both measured in this run on the same virtual screen; a move in the worst state the dialog reaches
# and with 10,000 marks; the start until the face is on the screen, beside the floor's; and Ortelo's memory over
# a long drag.
#
#   bash bench/wine/run.sh [BUILD_DIR]      the windows preset's build, build/windows by default
#
# TIMING_MOVES (1000) moves per timed drag; STARTS (7) starts of each program; MEMORY_MOVES (100000) moves of the
# memory run, which stops after MEMORY_SECONDS (270) and says how far it got. Raw reports, and a screenshot of
# the screen at the end of each drag, go to BUILD_DIR/bench-wine/.
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/wine/env.sh"

BUILD=$(realpath "${1:-$ORTELO_ROOT/build/windows}")
ORTELO_EXE=${ORTELO_EXE:-$BUILD/Ortelo.exe}
DRIVER=$BUILD/bench/wine/move_driver.exe
START_DRIVER=$BUILD/bench/wine/start_driver.exe
FLOOR_EXE=${FLOOR_EXE:-$BUILD/bench/wine/floor.exe}
TIMING_MOVES=${TIMING_MOVES:-1000}
STARTS=${STARTS:-7}
MEMORY_MOVES=${MEMORY_MOVES:-100000}
MEMORY_SECONDS=${MEMORY_SECONDS:-270}
SCREEN=1920x1080
REPORTS=$BUILD/bench-wine

for file in "$ORTELO_EXE" "$DRIVER" "$START_DRIVER" "$FLOOR_EXE"; do
    [[ -f $file ]] || { echo "missing $file: build the windows preset first" >&2; exit 1; }
done
mkdir -p "$REPORTS"

# A prefix of its own: each case ends its wineserver, which must not end anyone else's programs.
export WINEPREFIX=$ORTELO_ROOT/build/wine-prefix-bench
wine_env_defaults

cleanup() {
    wine_server_running && wineserver -k
    xvfb_stop
}
trap cleanup EXIT
xvfb_start "$SCREEN" || exit 1
wine_server_running && wineserver -k
wine_prefix_ready || exit 1

windows_path() {
    local path=$1
    printf 'Z:%s' "${path//\//\\}"
}

# The Linux process of this prefix that runs the named program, once it has started (30 s at most).
unix_pid() {
    local name=$1 tries pid
    for ((tries = 0; tries < 300; tries++)); do
        for pid in $(pgrep -x "$name"); do
            if tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
                echo "$pid"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# measure REPORT EXE CLASS SECONDS DRIVER_ARGUMENTS...: a fresh start of EXE (with PROGRAM_ARGUMENTS) in Wine's
# virtual desktop, then one drag by the driver, which may take SECONDS in all; the screen as the drag left it goes
# to REPORT.png.
measure() {
    local name=$1 report=$REPORTS/$1.txt exe=$2 class=$3 seconds=$4 pid
    shift 4
    wine_server_running && wineserver -k
    wine_prefix_ready || return 1
    wine_quiet wine explorer "/desktop=shell,$SCREEN" "$(windows_path "$exe")" $PROGRAM_ARGUMENTS &
    if ! pid=$(unix_pid "$(basename "$exe")"); then
        echo "FAIL $(basename "$exe") did not start" | tee "$report"
        return 1
    fi
    # A file, not a pipe, for the output: Wine's helpers would hold a pipe open after the driver ends.
    timeout "$seconds" wine "$DRIVER" --desktop shell --class "$class" \
        --proc-stat "$(windows_path "/proc/$pid/stat")" "$@" </dev/null >"$report.raw" 2>&1
    local status=$?
    import -window root "$REPORTS/$name.png"
    tr -d '\r' <"$report.raw" >"$report" && rm "$report.raw"
    if ((status != 0)); then
        echo "FAIL $name (exit status $status):" && cat "$report"
    fi
    return "$status"
}

# measure_start REPORT EXE CLASS: STARTS starts of EXE, each timed by start_driver from inside the virtual desktop.
measure_start() {
    local report=$REPORTS/$1.txt exe=$2 class=$3 tries
    wine_server_running && wineserver -k
    wine_prefix_ready || return 1
    rm -f "$report.raw"
    wine_quiet wine explorer "/desktop=shell,$SCREEN" "$(windows_path "$START_DRIVER")" --class "$class" \
        --report "$(windows_path "$report.raw")" --starts "$STARTS" "$(windows_path "$exe")" &
    for ((tries = 0; tries < 1200; tries++)); do
        grep -qE '^(starts|FAIL)' "$report.raw" 2>/dev/null && break
        sleep 0.1
    done
    tr -d '\r' <"$report.raw" >"$report" 2>/dev/null && rm -f "$report.raw"
    if ! grep -q '^starts' "$report" 2>/dev/null; then
        echo "FAIL $1:" && cat "$report" 2>/dev/null
        return 1
    fi
}

figure() {
    awk -v name="$2" '$1 == name { print $2 }' "$REPORTS/$1.txt"
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (a > 0 && b != "") printf "%.2f", b / a; else printf "-" }'
}

started=$SECONDS
failed=0
for drag in move turn; do
    measure "floor-$drag" "$FLOOR_EXE" OrteloFloor 120 "$drag" "$TIMING_MOVES" || failed=1
    measure "ortelo-$drag" "$ORTELO_EXE" OrteloRuler 120 "$drag" "$TIMING_MOVES" || failed=1
done
# The most the face can hold on this screen: 1 %, a length clamped to the screen's diagonal, laid along it from
# the bottom-left corner; the floor as the same bar, in pixels at the prefix's 96 DPI.
WORST_STATE=(--set 1010=1 --set 1000=99999999 --set 1002=0 --set 1003=26.5 --set 1004=29.35775 --apply)
PROGRAM_ARGUMENTS="2203 29.35775 0 1002" measure floor-worst "$FLOOR_EXE" OrteloFloor 240 move "$TIMING_MOVES" ||
    failed=1
measure ortelo-worst "$ORTELO_EXE" OrteloRuler 240 "${WORST_STATE[@]}" move "$TIMING_MOVES" || failed=1
measure ortelo-marks "$ORTELO_EXE" OrteloRuler 240 --marks 10000 move "$TIMING_MOVES" || failed=1
measure_start floor-start "$FLOOR_EXE" OrteloFloor || failed=1
measure_start ortelo-start "$ORTELO_EXE" OrteloRuler || failed=1
measure ortelo-memory "$ORTELO_EXE" OrteloRuler $((MEMORY_SECONDS + 60)) \
    --max-seconds "$MEMORY_SECONDS" --every $((MEMORY_MOVES / 20)) turn "$MEMORY_MOVES" || failed=1

echo "One pointer move under Wine $(wine --version) on Xvfb $SCREEN, Wine's virtual desktop:"
printf '%-22s %11s %11s %6s %11s %11s %6s\n' "per move, ms" "floor wall" "Ortelo wall" ratio \
    "floor CPU" "Ortelo CPU" ratio
declare -A DRAG_NAME=([move]="moving drag" [turn]="turning drag")
for drag in move turn; do
    fw=$(figure "floor-$drag" wall_ms_per_move) ow=$(figure "ortelo-$drag" wall_ms_per_move)
    fc=$(figure "floor-$drag" cpu_ms_per_move) oc=$(figure "ortelo-$drag" cpu_ms_per_move)
    printf '%-22s %11s %11s %6s %11s %11s %6s\n' "${DRAG_NAME[$drag]}, $(figure "ortelo-$drag" moves)" \
        "$fw" "$ow" "$(ratio "$fw" "$ow")" "$fc" "$oc" "$(ratio "$fc" "$oc")"
done
echo "(CPU: the program's own process, all its threads, from /proc; the X server and wineserver come on top.)"
echo
fs=$(figure floor-start start_ms_median) os=$(figure ortelo-start start_ms_median)
printf '%-22s %11s %11s %6s\n' "start to face, ms" floor Ortelo ratio
printf '%-22s %11s %11s %6s\n' "median of $(figure ortelo-start starts)" "$fs" "$os" "$(ratio "$fs" "$os")"
echo
printf '%-44s %11s %11s %11s\n' "per move of a moving drag, ms" wall median CPU
printf '%-44s %11s %11s %11s\n' "the floor, as a bar along the diagonal" "$(figure floor-worst wall_ms_per_move)" \
    "$(figure floor-worst wall_ms_median)" "$(figure floor-worst cpu_ms_per_move)"
printf '%-44s %11s %11s %11s\n' "Ortelo, 1 %, the diagonal's length along it" "$(figure ortelo-worst wall_ms_per_move)" \
    "$(figure ortelo-worst wall_ms_median)" "$(figure ortelo-worst cpu_ms_per_move)"
printf '%-44s %11s %11s %11s\n' "Ortelo, 10,000 marks" "$(figure ortelo-marks wall_ms_per_move)" \
    "$(figure ortelo-marks wall_ms_median)" "$(figure ortelo-marks cpu_ms_per_move)"
echo
echo "Ortelo's memory over a turning drag of $(figure ortelo-memory moves) moves ($(figure ortelo-memory seconds) s):"
printf '%-34s %10s %10s\n' "KB" before after
printf '%-34s %10s %10s\n' "working set" "$(figure ortelo-memory working_set_kb_before)" \
    "$(figure ortelo-memory working_set_kb_after)"
printf '%-34s %10s %10s\n' "PagefileUsage (anonymous resident)" "$(figure ortelo-memory pagefile_kb_before)" \
    "$(figure ortelo-memory pagefile_kb_after)"
printf '%-34s %10s %10s\n' "PrivateUsage" "$(figure ortelo-memory private_kb_before)" \
    "$(figure ortelo-memory private_kb_after)"
# Past the first checkpoint the buffers and caches a drag needs are in place: growth from there on is a leak.
awk '$1 == "memory_at" {
        printf "  after %6d moves: working set %6d KB, PagefileUsage %6d KB\n", $2, $4, $6
        if (!first) { first = $2; ws = $4; pf = $6 }
        last = $2; dws = $4 - ws; dpf = $6 - pf
    }
    END { if (last > first) printf "  from move %d to %d: working set %+d KB, PagefileUsage %+d KB (%.1f bytes a move)\n",
                                   first, last, dws, dpf, dpf * 1024 / (last - first) }' "$REPORTS/ortelo-memory.txt"
echo "  at $(figure ortelo-memory wall_ms_per_move) ms wall and $(figure ortelo-memory cpu_ms_per_move) ms CPU a move"
echo "Raw reports: $REPORTS/  ($((SECONDS - started)) s)"
exit "$failed"
