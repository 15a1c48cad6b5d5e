#!/bin/bash
# What Ortelo.exe costs under Wine on Xvfb, in Wine's virtual desktop, beside two floors that draw its exact face
# (floor.cpp: a full-screen popup given a new shape and one paint a move; moved_floor.cpp: a popup of the ruler's
# bounding box, shaped and painted once, then only moved), all measured in this run on the same virtual screen:
#   - a pointer move of a moving and of a turning drag, by default, in the worst state (1 %, the ruler along the
#     screen's diagonal) and with 10,000 marks, paced as a 125 Hz mouse: the time until the shape stands in its
#     new place, and the CPU of the program, the X server, wineserver and the desktop (explorer) over the drag;
#   - the start until the first face shows, beside the moved floor's;
#   - an idle minute, the icon in the desktop's notification area: CPU and wake-ups;
#   - resident memory and the X server's share for the program;
#   - Ortelo's memory over a long unpaced drag.
# At the end of each drag the screen is compared with the same drag's ruler: the floor's pixels must be the
# ruler's but for the labels' anti-aliasing.
#
#   bash bench/wine/run.sh [BUILD_DIR]      the windows preset's build, build/windows by default
#
# TIMING_MOVES (300) moves per timed drag, ROUNDS (3) rounds of the drags taken in turn, the median reported and
# the ratios taken within a round; STARTS (7) starts of each program; IDLE_SECONDS (60); MEMORY_MOVES (100000)
# moves of the memory run, which stops after MEMORY_SECONDS (30) and says how far it got; LABEL_TOLERANCE (2)
# pixels a label may differ by. Raw reports and screenshots go to BUILD_DIR/bench-wine/.
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/wine/env.sh"

BUILD=$(realpath "${1:-$ORTELO_ROOT/build/windows}")
ORTELO_EXE=${ORTELO_EXE:-$BUILD/Ortelo.exe}
DRIVER=$BUILD/bench/wine/move_driver.exe
START_DRIVER=$BUILD/bench/wine/start_driver.exe
FLOOR_EXE=$BUILD/bench/wine/floor.exe
MOVED_FLOOR_EXE=$BUILD/bench/wine/moved_floor.exe
TIMING_MOVES=${TIMING_MOVES:-300}
ROUNDS=${ROUNDS:-3}
STARTS=${STARTS:-7}
IDLE_SECONDS=${IDLE_SECONDS:-60}
MEMORY_MOVES=${MEMORY_MOVES:-100000}
MEMORY_SECONDS=${MEMORY_SECONDS:-30}
LABEL_TOLERANCE=${LABEL_TOLERANCE:-2}
SCREEN=1920x1080
# The desktop's taskbar along the bottom: each program's button, the notification icons, which only Ortelo has,
# and the clock.
TASKBAR_TOP=1058
REPORTS=$BUILD/bench-wine

for file in "$ORTELO_EXE" "$DRIVER" "$START_DRIVER" "$FLOOR_EXE" "$MOVED_FLOOR_EXE"; do
    [[ -f $file ]] || { echo "missing $file: build the windows preset first" >&2; exit 1; }
done
for tool in xrestop import compare convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool: bash scripts/install-deps.sh" >&2; exit 1; }
done
mkdir -p "$REPORTS"
rm -f "$REPORTS"/*.txt "$REPORTS"/*.png "$REPORTS"/*.labels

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

# The worst state the face reaches on this screen: 1 %, a length clamped to the screen's diagonal, laid along
# it from the left edge (the vertex 26.5 cm down), as the dialog's fields take it (control ID=text).
WORST_SET=(--set 1000=99999999 --set 1002=0 --set 1003=26.5 --set 1004=29.35775 --set 1010=1)
# Its vertex in pixels at the prefix's 96 DPI and a press on its middle line 600 pixels along from the vertex,
# 38 across; the vertex's circle leaves the screen, so a turning drag goes back and forth 25 degrees either side.
WORST_DRAG=(--vertex 0,1002 --press "$(awk 'BEGIN { a = 29.35775 * atan2(0, -1) / 180
    printf "%d,%d", 600 * cos(a) + 38 * sin(a), 1002 - 600 * sin(a) + 38 * cos(a) }')")
WORST_TURN=("${WORST_DRAG[@]}" --arc 25)

windows_path() {
    local path=$1
    printf 'Z:%s' "${path//\//\\}"
}

# The Linux process of this prefix that runs the named program, once it has started (30 s at most); with a
# count, that many of them, one a line.
unix_pid() {
    local name=$1 count=${2:-1} tries pid found
    for ((tries = 0; tries < 300; tries++)); do
        found=()
        for pid in $(pgrep -x "$name"); do
            if tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
                found+=("$pid")
            fi
        done
        if ((${#found[@]} >= count)); then
            printf '%s\n' "${found[@]:0:count}"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The driver's look at the X server, wineserver and the desktop, by their /proc/PID/stat.
others() {
    local pid
    echo --proc-stat-of "X=$(windows_path "/proc/$XVFB_PID/stat")"
    pid=$(unix_pid wineserver64) && echo --proc-stat-of "wineserver=$(windows_path "/proc/$pid/stat")"
    pid=$(unix_pid explorer.exe) && echo --proc-stat-of "desktop=$(windows_path "/proc/$pid/stat")"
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
        --proc-stat "$(windows_path "/proc/$pid/stat")" $(others) "$@" </dev/null >"$report.raw" 2>&1
    local status=$?
    import -window root "$REPORTS/$name.png"
    tr -d '\r' <"$report.raw" >"$report" && rm "$report.raw"
    if ((status != 0)); then
        echo "FAIL $name (exit status $status):" && cat "$report"
    fi
    return "$status"
}

# floor_arguments NAME [--set ...]: the floor's command line, its label count into NAME.labels.
floor_arguments() {
    local name=$1
    shift
    echo "$* --labels $(windows_path "$REPORTS/$name.labels")"
}

# same_face FLOOR RULER: the two screenshots differ in no more pixels than the floor's labels may by their
# anti-aliasing; the taskbar left out.
same_face() {
    local floor=$1 ruler=$2 labels differing allowed shot
    labels=$(tr -d '\r' <"$REPORTS/$floor.labels" 2>/dev/null | awk '$1 == "labels" { print $2 }')
    for shot in "$floor" "$ruler"; do
        convert "$REPORTS/$shot.png" -fill black -draw "rectangle 0,$TASKBAR_TOP ${SCREEN%x*},${SCREEN#*x}" \
            "$REPORTS/$shot-bare.png"
    done
    differing=$(compare -metric AE "$REPORTS/$floor-bare.png" "$REPORTS/$ruler-bare.png" null: 2>&1)
    rm -f "$REPORTS/$floor-bare.png" "$REPORTS/$ruler-bare.png"
    allowed=$((LABEL_TOLERANCE * ${labels:-0}))
    echo "pixels_differing $differing" >>"$REPORTS/$floor.txt"
    if ! [[ $differing =~ ^[0-9]+$ ]] || ((differing > allowed)); then
        echo "FAIL $floor: $differing pixels differ from $ruler's, more than $allowed (${labels:-no} labels)"
        return 1
    fi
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

cpu_ms() {
    awk -v tick="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); split($0, f, " "); printf "%.0f", (f[12] + f[13]) * 1000 / tick }' \
        "/proc/$1/stat"
}

# Voluntary context switches of all the process's threads: each is a wake-up from a sleep.
wakeups() {
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '$1 == "voluntary_ctxt_switches:" { n += $2 } END { print n + 0 }'
}

# The X server's memory for the process's resources, in KB, as xrestop counts it (pixmaps and the rest).
x_share_kb() {
    xrestop -b -m 1 2>/dev/null | awk -v pid="$1" '
        /PID:/ { line = $0; gsub(/[^0-9 ]/, " ", line); n = split(line, f, " "); mine = (f[n] == pid) }
        mine && /total bytes/ { gsub(/[^0-9]/, "", $0); printf "%d", $0 / 1024; exit }'
}

rss_kb() {
    awk '$1 == "VmRSS:" { print $2 }' "/proc/$1/status"
}

# resident: ROUNDS instances of Ortelo and of the moved floor side by side in one virtual desktop; after
# IDLE_SECONDS of nothing happening, each one's idle CPU, wake-ups and memory.
resident() {
    local kind exe pid i
    wine_server_running && wineserver -k
    wine_prefix_ready || return 1
    for kind in ortelo moved; do
        exe=$ORTELO_EXE
        [[ $kind == moved ]] && exe=$MOVED_FLOOR_EXE
        for ((i = 1; i <= ROUNDS; i++)); do
            wine_quiet wine explorer "/desktop=shell,$SCREEN" "$(windows_path "$exe")" &
        done
        mapfile -t pids < <(unix_pid "$(basename "$exe")" "$ROUNDS") || return 1
        eval "${kind}_pids=(\"\${pids[@]}\")"
    done
    sleep 5  # all have painted and added their icons
    declare -A cpu wake
    for pid in "${ortelo_pids[@]}" "${moved_pids[@]}"; do
        cpu[$pid]=$(cpu_ms "$pid") wake[$pid]=$(wakeups "$pid")
    done
    sleep "$IDLE_SECONDS"
    for kind in ortelo moved; do
        eval "pids=(\"\${${kind}_pids[@]}\")"
        i=0
        for pid in "${pids[@]}"; do
            {
                echo "idle_cpu_ms $(($(cpu_ms "$pid") - ${cpu[$pid]}))"
                echo "idle_wakeups $(($(wakeups "$pid") - ${wake[$pid]}))"
                echo "rss_kb $(rss_kb "$pid")"
                echo "x_kb $(x_share_kb "$pid")"
            } >"$REPORTS/idle-$kind-$((++i)).txt"
        done
    done
    wineserver -k
}

figure() {
    awk -v name="$2" '$1 == name { print $2 }' "$REPORTS/$1.txt" 2>/dev/null
}

median() {
    awk NF | sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'
}

# over_rounds FIGURE REPORT: the figure's median over the rounds of REPORT-ROUND.
over_rounds() {
    local round
    for ((round = 1; round <= ROUNDS; round++)); do
        figure "$2-$round" "$1"
    done | median
}

# ratio_rounds FIGURE OF OVER: the median over the rounds of OF's figure divided by OVER's in the same round.
ratio_rounds() {
    local round
    for ((round = 1; round <= ROUNDS; round++)); do
        awk -v a="$(figure "$2-$round" "$1")" -v b="$(figure "$3-$round" "$1")" \
            'BEGIN { if (a != "" && b > 0) printf "%.2f\n", a / b }'
    done | median
}

started=$SECONDS
failed=0
for ((round = 1; round <= ROUNDS; round++)); do
    PROGRAM_ARGUMENTS=$(floor_arguments "floor-move-$round") \
        measure "floor-move-$round" "$FLOOR_EXE" OrteloFloor 120 move "$TIMING_MOVES" || failed=1
    PROGRAM_ARGUMENTS=$(floor_arguments "moved-move-$round") \
        measure "moved-move-$round" "$MOVED_FLOOR_EXE" OrteloMovedFloor 120 move "$TIMING_MOVES" || failed=1
    measure "ortelo-move-$round" "$ORTELO_EXE" OrteloRuler 120 move "$TIMING_MOVES" || failed=1
    PROGRAM_ARGUMENTS=$(floor_arguments "floor-turn-$round") \
        measure "floor-turn-$round" "$FLOOR_EXE" OrteloFloor 120 turn "$TIMING_MOVES" || failed=1
    measure "ortelo-turn-$round" "$ORTELO_EXE" OrteloRuler 120 turn "$TIMING_MOVES" || failed=1
    PROGRAM_ARGUMENTS=$(floor_arguments "floor-worstmove-$round" "${WORST_SET[@]}") \
        measure "floor-worstmove-$round" "$FLOOR_EXE" OrteloFloor 240 "${WORST_DRAG[@]}" move "$TIMING_MOVES" ||
        failed=1
    PROGRAM_ARGUMENTS=$(floor_arguments "moved-worstmove-$round" "${WORST_SET[@]}") \
        measure "moved-worstmove-$round" "$MOVED_FLOOR_EXE" OrteloMovedFloor 240 "${WORST_DRAG[@]}" move \
        "$TIMING_MOVES" || failed=1
    measure "ortelo-worstmove-$round" "$ORTELO_EXE" OrteloRuler 240 "${WORST_SET[@]}" --apply "${WORST_DRAG[@]}" \
        move "$TIMING_MOVES" || failed=1
    PROGRAM_ARGUMENTS=$(floor_arguments "floor-worstturn-$round" "${WORST_SET[@]}") \
        measure "floor-worstturn-$round" "$FLOOR_EXE" OrteloFloor 240 "${WORST_TURN[@]}" turn "$TIMING_MOVES" ||
        failed=1
    measure "ortelo-worstturn-$round" "$ORTELO_EXE" OrteloRuler 240 "${WORST_SET[@]}" --apply "${WORST_TURN[@]}" \
        turn "$TIMING_MOVES" || failed=1
    PROGRAM_ARGUMENTS=$(floor_arguments "floor-marks-$round") \
        measure "floor-marks-$round" "$FLOOR_EXE" OrteloFloor 240 --marks 10000 move "$TIMING_MOVES" || failed=1
    measure "ortelo-marks-$round" "$ORTELO_EXE" OrteloRuler 240 --marks 10000 move "$TIMING_MOVES" || failed=1
    for drag in move turn worstmove worstturn marks; do
        same_face "floor-$drag-$round" "ortelo-$drag-$round" || failed=1
    done
    for drag in move worstmove; do
        same_face "moved-$drag-$round" "ortelo-$drag-$round" || failed=1
    done
done
measure_start moved-start "$MOVED_FLOOR_EXE" OrteloMovedFloor || failed=1
measure_start ortelo-start "$ORTELO_EXE" OrteloRuler || failed=1
resident || failed=1
measure ortelo-memory "$ORTELO_EXE" OrteloRuler $((MEMORY_SECONDS + 60)) --pace-ms 0 \
    --max-seconds "$MEMORY_SECONDS" --every $((MEMORY_MOVES / 20)) turn "$MEMORY_MOVES" || failed=1

row() {
    printf '%-30s %8s %8s %8s %7s %7s   %8s %8s %8s %7s %7s\n' "$@"
}

# drag_row LABEL DRAG: latency and CPU of the floor, the moved floor (where it can drag) and Ortelo.
drag_row() {
    local label=$1 drag=$2 moved=- movedCpu=- overMoved=- overMovedCpu=-
    if [[ -f $REPORTS/moved-$drag-1.txt ]]; then
        moved=$(over_rounds wall_ms_median "moved-$drag") movedCpu=$(over_rounds all_cpu_ms_per_move "moved-$drag")
        overMoved=$(ratio_rounds wall_ms_median "ortelo-$drag" "moved-$drag")
        overMovedCpu=$(ratio_rounds all_cpu_ms_per_move "ortelo-$drag" "moved-$drag")
    fi
    row "$label" "$(over_rounds wall_ms_median "floor-$drag")" "$moved" "$(over_rounds wall_ms_median "ortelo-$drag")" \
        "$(ratio_rounds wall_ms_median "ortelo-$drag" "floor-$drag")" "$overMoved" \
        "$(over_rounds all_cpu_ms_per_move "floor-$drag")" "$movedCpu" \
        "$(over_rounds all_cpu_ms_per_move "ortelo-$drag")" \
        "$(ratio_rounds all_cpu_ms_per_move "ortelo-$drag" "floor-$drag")" "$overMovedCpu"
}

# side_row LABEL FIGURE: the moved floor and Ortelo, as ROUNDS instances measured side by side.
side_row() {
    local round floorValue ortelo
    floorValue=$(for ((round = 1; round <= ROUNDS; round++)); do figure "idle-moved-$round" "$2"; done | median)
    ortelo=$(for ((round = 1; round <= ROUNDS; round++)); do figure "idle-ortelo-$round" "$2"; done | median)
    row "$1" - "$floorValue" "$ortelo" - "$(awk -v a="$ortelo" -v b="$floorValue" \
        'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }')" "" "" "" "" ""
}

echo
echo "Ortelo.exe under $(wine --version) on Xvfb $SCREEN, Wine's virtual desktop:"
echo "medians of $ROUNDS runs; ratios Ortelo/floor taken within a run; drags of $TIMING_MOVES moves 8 ms apart"
printf '%-30s %-44s   %s\n' "" "latency of a move, ms" "CPU of a move, ms: program, X, wineserver, desktop"
row "" floor moved Ortelo /floor /moved floor moved Ortelo /floor /moved
drag_row "moving, default" move
drag_row "moving, worst state" worstmove
drag_row "turning, default" turn
drag_row "turning, worst state" worstturn
drag_row "10,000 marks, moving" marks
fs=$(figure moved-start start_ms_median) os=$(figure ortelo-start start_ms_median)
row "start to face, ms" - "$fs" "$os" - "$(awk -v a="$os" -v b="$fs" 'BEGIN { if (b > 0) printf "%.2f", a / b }')" \
    "" "" "" "" ""
side_row "idle ${IDLE_SECONDS} s, CPU ms" idle_cpu_ms
side_row "idle ${IDLE_SECONDS} s, wake-ups" idle_wakeups
side_row "RSS KB, 1 monitor" rss_kb
side_row "X server's KB, 1 monitor" x_kb
row "RSS KB, 2 x 3840x2160" - - - - - "" "" "" "" ""
echo "(latency: the median move, from its input to the shape standing in its new place; floor: a new shape and a"
echo " paint a move, moved: a window of the ruler's box only moved; the moved floor cannot turn or mark; start,"
echo " idle and memory beside the moved floor, $ROUNDS instances of each side by side; two monitors: not measured"
echo " under Wine's virtual desktop, which is one monitor)"
echo "worst pixels differing from the ruler's at a drag's end: floor $(cat "$REPORTS"/floor-*.txt |
    awk '$1 == "pixels_differing" && $2 > m { m = $2 } END { print m + 0 }'), moved $(cat "$REPORTS"/moved-*.txt |
    awk '$1 == "pixels_differing" && $2 > m { m = $2 } END { print m + 0 }')"
echo
echo "Ortelo's memory over an unpaced turning drag of $(figure ortelo-memory moves) moves ($(figure ortelo-memory seconds) s):"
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
