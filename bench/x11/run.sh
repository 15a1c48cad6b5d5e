#!/bin/bash
# What the native ortelo costs on Xvfb with a window manager and a notification area, beside two floors that
# draw its exact face (floor.cpp: a screen-sized window whose mask is set and whose face is repainted once a
# move; moved_floor.cpp: a window of the ruler's bounding box, shaped and painted once, then only moved), all
# measured in this run on the same virtual screen:
#   - a pointer move of a moving and of a turning drag, by default, in the worst state (1 %, the ruler along the
#     screen's diagonal) and with 10,000 marks, paced as a 125 Hz mouse: the time until the shape stands in its
#     new place, and the CPU of the program, the X server and the window manager over the drag;
#   - the start until the first face shows, beside the moved floor's;
#   - an idle minute, the icon in the notification area: CPU and wake-ups;
#   - resident memory and the X server's share for the program, with one monitor and with two of 3840x2160;
#   - ortelo's memory over a long unpaced drag.
# At the end of each drag the screen is compared with the same drag's ruler: the floor's pixels must be the
# ruler's but for the labels' anti-aliasing.
#
#   bash bench/x11/run.sh [BUILD_DIR]      the linux preset's build, build/linux by default
#
# TIMING_MOVES (400) moves per timed drag, ROUNDS (3) rounds of the drags taken in turn, the median reported,
# and the ratios taken within a round; STARTS (7) starts of each program; IDLE_SECONDS (60); MEMORY_MOVES
# (100000) moves of the memory run, which stops after MEMORY_SECONDS (30) and says how far it got;
# LABEL_TOLERANCE (2) pixels a label may differ by. Raw reports and screenshots go to BUILD_DIR/bench-x11/.
set -uo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$ROOT/tests/wine/env.sh"  # xvfb_start, xvfb_stop

BUILD=$(realpath "${1:-$ROOT/build/linux}")
ORTELO_BIN=$BUILD/ortelo
FLOOR=$BUILD/bench/x11/x11_floor
MOVED_FLOOR=$BUILD/bench/x11/x11_moved_floor
DRIVER=$BUILD/bench/x11/x11_move_driver
START_DRIVER=$BUILD/bench/x11/x11_start_driver
TIMING_MOVES=${TIMING_MOVES:-400}
ROUNDS=${ROUNDS:-3}
STARTS=${STARTS:-7}
IDLE_SECONDS=${IDLE_SECONDS:-60}
MEMORY_MOVES=${MEMORY_MOVES:-100000}
MEMORY_SECONDS=${MEMORY_SECONDS:-30}
LABEL_TOLERANCE=${LABEL_TOLERANCE:-2}
SCREEN=1920x1080
TRAY_WIDTH=100  # trayer's strip at the top right, which only ortelo's icon is in
TRAY_HEIGHT=24
REPORTS=$BUILD/bench-x11

for file in "$ORTELO_BIN" "$FLOOR" "$MOVED_FLOOR" "$DRIVER" "$START_DRIVER"; do
    [[ -x $file ]] || { echo "missing $file: build the linux preset first" >&2; exit 1; }
done
for tool in xrestop trayer openbox xdotool import compare xrandr; do
    command -v "$tool" >/dev/null || { echo "missing $tool: bash scripts/install-deps.sh" >&2; exit 1; }
done
mkdir -p "$REPORTS"
rm -f "$REPORTS"/*.txt "$REPORTS"/*.png "$REPORTS"/*.out
export LANG=C.UTF-8
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# The worst state the face reaches on this screen: 1 %, a length clamped to the screen's diagonal, laid along
# it from the left edge (the vertex 26.5 cm down), as the dialog's fields take it (control ID=text).
WORST_FIELDS=(1000=99999999 1002=0 1003=26.5 1004=29.35775 1010=1)
WORST_FLOOR_ARGUMENTS=()
for field in "${WORST_FIELDS[@]}"; do
    WORST_FLOOR_ARGUMENTS+=(--set "$field")
done
# Its vertex in pixels (26.5 cm at 567 twips a centimetre, 15 twips a pixel) and a press on its middle line
# 600 pixels along from the vertex, 38 across; the vertex's circle leaves the screen, so a turning drag goes
# back and forth 25 degrees either side.
WORST_DRAG=(--vertex 0,1002 --press "$(awk 'BEGIN { a = 29.35775 * atan2(0, -1) / 180
    printf "%d,%d", 600 * cos(a) + 38 * sin(a), 1002 - 600 * sin(a) + 38 * cos(a) }')")
WORST_TURN=("${WORST_DRAG[@]}" --arc 25)

PROGRAM_PID=
WM_PID=
TRAY_PID=
IDLE_PIDS=()
cleanup() {
    local pid
    for pid in $PROGRAM_PID "${IDLE_PIDS[@]}" $TRAY_PID $WM_PID; do
        kill "$pid" 2>/dev/null
    done
    xvfb_stop
}
trap cleanup EXIT

# desktop_start SIZE: a virtual screen with openbox and trayer.
desktop_start() {
    local tries
    xvfb_start "$1" || return 1
    openbox </dev/null >/dev/null 2>&1 &
    WM_PID=$!
    for ((tries = 0; tries < 100; tries++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    trayer --edge top --align right --widthtype pixel --width "$TRAY_WIDTH" --heighttype pixel \
        --height "$TRAY_HEIGHT" </dev/null >/dev/null 2>&1 &
    TRAY_PID=$!
    for ((tries = 0; tries < 100; tries++)); do
        xdotool search --class '^trayer$' >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "the tray host did not come up" >&2
    return 1
}

desktop_stop() {
    kill "$TRAY_PID" "$WM_PID" 2>/dev/null
    wait "$TRAY_PID" "$WM_PID" 2>/dev/null
    TRAY_PID= WM_PID=
    xvfb_stop
}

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

# ortelo_worst WINDOW: the worst state typed into ortelo's dialog, which a double-click opens, applied with
# Enter and closed with Esc. The fields' places are the dialog's design, in pixels of its client area.
ortelo_worst() {
    local dialog field id text x y
    xdotool mousemove 960 540 click --repeat 2 --delay 100 1
    dialog=$(window_named '^Параметры линейки$') || return 1
    sleep 0.5  # shown and active, the first click goes to a field
    for field in "${WORST_FIELDS[@]}"; do
        id=${field%%=*} text=${field#*=}
        if ((id == 1010)); then
            x=48 y=183
        else
            x=222 y=$(((60 + 240 + 360 * (id - 1000) + 157) / 15))
        fi
        xdotool mousemove --window "$dialog" "$x" "$y" click 1 key End $(printf 'BackSpace %.0s' {1..12})
        # An emptied scale reads 1 % at once, and a 1 typed after it would make 11.
        [[ $id == 1010 && $text == 1 ]] || xdotool type "$text"
    done
    xdotool key Return
    sleep 0.3
    xdotool key Escape
    sleep 0.5
}

# measure REPORT WINDOW_NAME SETUP DRIVER_ARGUMENTS -- PROGRAM...: a fresh start of the program, SETUP (a
# function given the window, or -), one drag by the driver, and the screen as the drag left it in REPORT.png.
measure() {
    local name=$1 report=$REPORTS/$1.txt title=$2 setup=$3 window status
    shift 3
    local driver=()
    while [[ $1 != -- ]]; do
        driver+=("$1")
        shift
    done
    shift
    "$@" </dev/null >"$REPORTS/$name.out" 2>&1 &
    PROGRAM_PID=$!
    if ! window=$(window_named "$title"); then
        echo "FAIL $name: no window $title" | tee "$report"
        return 1
    fi
    sleep 0.5  # its first paint is over
    if [[ $setup != - ]] && ! "$setup" "$window"; then
        echo "FAIL $name: $setup" | tee "$report"
        return 1
    fi
    "$DRIVER" --pid "$PROGRAM_PID" --server-pid "$XVFB_PID" --wm-pid "$WM_PID" "${driver[@]/WINDOW/$window}" \
        >"$report" 2>&1
    status=$?
    sleep 0.3  # the release has reached the program
    import -window root "$REPORTS/$name.png"
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null
    PROGRAM_PID=
    if ((status != 0)); then
        xdotool mouseup 1  # a drag given up leaves no button held for the next
        echo "FAIL $name (exit status $status):" && cat "$report"
        return "$status"
    fi
    awk '$1 ~ /cpu_ms_per_move$/ { all += $2 } END { printf "all_cpu_ms_per_move %.4f\n", all }' "$report" \
        >>"$report"
}

# same_face FLOOR RULER: the two screenshots differ in no more pixels than the floor's labels may by their
# anti-aliasing; the notification area, where only the ruler has an icon, left out.
same_face() {
    local floor=$1 ruler=$2 labels differing allowed width shot
    labels=$(awk '$1 == "labels" { print $2 }' "$REPORTS/$floor.out")
    width=${SCREEN%x*}
    for shot in "$floor" "$ruler"; do
        convert "$REPORTS/$shot.png" -fill black -draw "rectangle $((width - TRAY_WIDTH)),0 $width,$TRAY_HEIGHT" \
            "$REPORTS/$shot-bare.png"
    done
    differing=$(compare -metric AE "$REPORTS/$floor-bare.png" "$REPORTS/$ruler-bare.png" null: 2>&1)
    rm -f "$REPORTS/$floor-bare.png" "$REPORTS/$ruler-bare.png"
    allowed=$((LABEL_TOLERANCE * ${labels:-0}))
    echo "pixels_differing $differing" >>"$REPORTS/$floor.txt"
    if ! [[ $differing =~ ^[0-9]+$ ]] || ((differing > allowed)); then
        echo "FAIL $floor: $differing pixels differ from $ruler's, more than $allowed ($labels labels)"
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

# resident REPORT_PREFIX: ROUNDS instances of ortelo and of the moved floor side by side on the screen there
# is; after IDLE seconds (0: at once) of nothing happening, each one's idle CPU, wake-ups and memory.
resident() {
    local prefix=$1 idle=$2 pid kind round
    declare -A instances
    IDLE_PIDS=()
    for ((round = 1; round <= ROUNDS; round++)); do
        for kind in ortelo moved; do
            if [[ $kind == ortelo ]]; then
                "$ORTELO_BIN" </dev/null >/dev/null 2>&1 &
            else
                "$MOVED_FLOOR" </dev/null >/dev/null 2>&1 &
            fi
            instances[$kind-$round]=$!
            IDLE_PIDS+=($!)
        done
    done
    sleep 3  # all have painted and added their icons
    declare -A cpu wake
    for key in "${!instances[@]}"; do
        pid=${instances[$key]}
        cpu[$key]=$(cpu_ms "$pid") wake[$key]=$(wakeups "$pid")
    done
    sleep "$idle"
    for key in "${!instances[@]}"; do
        pid=${instances[$key]}
        {
            echo "idle_cpu_ms $(($(cpu_ms "$pid") - ${cpu[$key]}))"
            echo "idle_wakeups $(($(wakeups "$pid") - ${wake[$key]}))"
            echo "rss_kb $(rss_kb "$pid")"
            echo "x_kb $(x_share_kb "$pid")"
        } >"$REPORTS/$prefix-${key%-*}-${key#*-}.txt"
    done
    for pid in "${IDLE_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    IDLE_PIDS=()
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
desktop_start "$SCREEN" || exit 1
for ((round = 1; round <= ROUNDS; round++)); do
    measure "floor-move-$round" '^Floor$' - WINDOW move "$TIMING_MOVES" -- "$FLOOR" || failed=1
    measure "moved-move-$round" '^MovedFloor$' - WINDOW move "$TIMING_MOVES" -- "$MOVED_FLOOR" || failed=1
    measure "ortelo-move-$round" '^Form1$' - WINDOW move "$TIMING_MOVES" -- "$ORTELO_BIN" || failed=1
    measure "floor-turn-$round" '^Floor$' - WINDOW turn "$TIMING_MOVES" -- "$FLOOR" || failed=1
    measure "ortelo-turn-$round" '^Form1$' - WINDOW turn "$TIMING_MOVES" -- "$ORTELO_BIN" || failed=1
    measure "floor-worstmove-$round" '^Floor$' - "${WORST_DRAG[@]}" WINDOW move "$TIMING_MOVES" -- \
        "$FLOOR" "${WORST_FLOOR_ARGUMENTS[@]}" || failed=1
    measure "moved-worstmove-$round" '^MovedFloor$' - "${WORST_DRAG[@]}" WINDOW move "$TIMING_MOVES" -- \
        "$MOVED_FLOOR" "${WORST_FLOOR_ARGUMENTS[@]}" || failed=1
    measure "ortelo-worstmove-$round" '^Form1$' ortelo_worst "${WORST_DRAG[@]}" WINDOW move "$TIMING_MOVES" -- \
        "$ORTELO_BIN" || failed=1
    measure "floor-worstturn-$round" '^Floor$' - "${WORST_TURN[@]}" WINDOW turn "$TIMING_MOVES" -- \
        "$FLOOR" "${WORST_FLOOR_ARGUMENTS[@]}" || failed=1
    measure "ortelo-worstturn-$round" '^Form1$' ortelo_worst "${WORST_TURN[@]}" WINDOW turn "$TIMING_MOVES" -- \
        "$ORTELO_BIN" || failed=1
    measure "floor-marks-$round" '^Floor$' - --marks 10000 WINDOW move "$TIMING_MOVES" -- "$FLOOR" || failed=1
    measure "ortelo-marks-$round" '^Form1$' - --marks 10000 WINDOW move "$TIMING_MOVES" -- "$ORTELO_BIN" || failed=1
    for drag in move turn worstmove worstturn marks; do
        same_face "floor-$drag-$round" "ortelo-$drag-$round" || failed=1
    done
    for drag in move worstmove; do
        same_face "moved-$drag-$round" "ortelo-$drag-$round" || failed=1
    done
done
"$START_DRIVER" --name MovedFloor --starts "$STARTS" "$MOVED_FLOOR" >"$REPORTS/moved-start.txt" 2>&1 || failed=1
"$START_DRIVER" --name Form1 --starts "$STARTS" "$ORTELO_BIN" >"$REPORTS/ortelo-start.txt" 2>&1 || failed=1
resident idle "$IDLE_SECONDS"
measure ortelo-memory '^Form1$' - --pace-ms 0 --max-seconds "$MEMORY_SECONDS" --every $((MEMORY_MOVES / 20)) \
    WINDOW turn "$MEMORY_MOVES" -- "$ORTELO_BIN" || failed=1
desktop_stop

# Two 3840x2160 monitors side by side on one screen, as RandR's monitors tell them.
desktop_start 7680x2160 || exit 1
xrandr --setmonitor first 3840/597x2160/336+0+0 screen >/dev/null &&
    xrandr --setmonitor second 3840/597x2160/336+3840+0 none >/dev/null || failed=1
resident two 0
desktop_stop

row() {
    printf '%-30s %8s %8s %8s %7s %7s   %8s %8s %8s %7s %7s\n' "$@"
}

# drag_row LABEL DRAG: latency and CPU of the floor, the moved floor (where it can drag) and ortelo.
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

# side_row LABEL FIGURE PREFIX: the moved floor and ortelo, as ROUNDS instances measured side by side.
side_row() {
    local round floorValue ortelo
    floorValue=$(for ((round = 1; round <= ROUNDS; round++)); do figure "$3-moved-$round" "$2"; done | median)
    ortelo=$(for ((round = 1; round <= ROUNDS; round++)); do figure "$3-ortelo-$round" "$2"; done | median)
    row "$1" - "$floorValue" "$ortelo" - "$(awk -v a="$ortelo" -v b="$floorValue" \
        'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }')" "" "" "" "" ""
}

echo
echo "ortelo on Xvfb $SCREEN with openbox and trayer, Qt $(qmake6 -query QT_VERSION 2>/dev/null || echo 6):"
echo "medians of $ROUNDS runs; ratios ortelo/floor taken within a run; drags of $TIMING_MOVES moves 8 ms apart"
printf '%-30s %-44s   %s\n' "" "latency of a move, ms" "CPU of a move, ms: program, X server, openbox"
row "" floor moved ortelo /floor /moved floor moved ortelo /floor /moved
drag_row "moving, default" move
drag_row "moving, worst state" worstmove
drag_row "turning, default" turn
drag_row "turning, worst state" worstturn
drag_row "10,000 marks, moving" marks
fs=$(figure moved-start start_ms_median) os=$(figure ortelo-start start_ms_median)
row "start to face, ms" - "$fs" "$os" - "$(awk -v a="$os" -v b="$fs" 'BEGIN { if (b > 0) printf "%.2f", a / b }')" \
    "" "" "" "" ""
side_row "idle ${IDLE_SECONDS} s, CPU ms" idle_cpu_ms idle
side_row "idle ${IDLE_SECONDS} s, wake-ups" idle_wakeups idle
side_row "RSS KB, 1 monitor" rss_kb idle
side_row "X server's KB, 1 monitor" x_kb idle
side_row "RSS KB, 2 x 3840x2160" rss_kb two
side_row "X server's KB, 2 x 3840x2160" x_kb two
echo "(latency: the median move, from its input to the shape standing in its new place; floor: a mask and a"
echo " repaint a move, moved: a window of the ruler's box only moved; the moved floor cannot turn or mark; start, idle and"
echo " memory beside the moved floor, $ROUNDS instances of each side by side)"
echo "worst pixels differing from the ruler's at a drag's end: floor $(cat "$REPORTS"/floor-*.txt |
    awk '$1 == "pixels_differing" && $2 > m { m = $2 } END { print m + 0 }'), moved $(cat "$REPORTS"/moved-*.txt |
    awk '$1 == "pixels_differing" && $2 > m { m = $2 } END { print m + 0 }')"
echo
echo "ortelo's memory over an unpaced turning drag of $(figure ortelo-memory moves) moves ($(figure ortelo-memory seconds) s):"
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
