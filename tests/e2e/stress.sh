#!/bin/bash
# stress.sh [SECONDS]: the real program under about a minute of real input (SECONDS, 60 by default): junk and
# huge numbers typed and pasted into the dialog's fields, a digit typed behind a shown exponent, every unit,
# drags, turns, arrows, marks and "&Очистить", in rounds drawn from a fixed seed. Then it must still answer,
# its fields must hold finite numbers, the dialog must bring it back to a real ruler on the screen, and its
# memory, read from /proc, must have settled.
source "$(dirname "$0")/ui.sh"

seconds=${1:-60}
RANDOM=2026
UNIT_OPTIONS=(1030 1031 1032 1033 1034 1035)
FIELD_IDS=(1000 1002 1003 1004)
# Typed key by key: what the filter swallows, what it turns into a point, numbers beyond a Single.
TYPED=(999999999999999999999999999999999999999 99999999 0 1-2 -7 12,5 "abc+/ x" 0.0000001 .5 1234567890123 5-)
# Pasted, past the key filter: signs, letters, exponents, radix prefixes, long texts.
PASTED=(1E39 -1E39 -3.4E38 "&HFFFFFFFFF" "&H7FFFFFFF" 5.558875E+075 " 7 " 2,5 1E-45 abc -0
    "$(printf '9%.0s' {1..45})" "5$(printf '0%.0s' {1..300})")
# Malformed: the warning comes when the focus tries to leave.
MALFORMED=(--5 1.2.3 .5- "5$(printf '0%.0s' {1..300})--5")
# Where the ruler is brought back to between the rounds that drag it: 18 cm, 13 cm, 10 cm long.
HOME_X=18
HOME_Y=13
HOME_LENGTH=10

rounds=0
gestures=0
edits=0
memory=()

# The Linux process that runs this prefix's Ortelo.exe.
program_pid() {
    local pid
    for pid in $(pgrep -x Ortelo.exe); do
        if tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
            echo "$pid"
            return
        fi
    done
    return 1
}

resident_kb() {
    awk '$1 == "VmRSS:" { print $2 }' "/proc/$PID/status"
}

pick() {
    local -n choices=$1
    echo "${choices[RANDOM % ${#choices[@]}]}"
}

# close_warning: when the malformed-number warning is up, closes it and mends the field it came from.
close_warning() {
    if driver wait-window message-box shown 1 >/dev/null; then
        keys_to "$WARNING_TITLE" Return
        sleep 0.2
        keys_to "$DIALOG_TITLE" End shift+Home 1
    fi
}

type_field() {
    set_field "$1" "$2"
    edits=$((edits + 1))
}

# paste_field ID TEXT: the text goes to the clipboard and Shift+Insert pastes it over the field's text.
paste_field() {
    printf '%s' "$2" | xclip -selection clipboard
    click_control "$1" && driver wait-focus "$1" "$GESTURE_SECONDS" >/dev/null &&
        xdotool key End shift+Home shift+Insert
    edits=$((edits + 1))
}

apply() {
    keys_to "$DIALOG_TITLE" Return
}

# bring_back ANGLE: centimetres, and the ruler at its home place at that angle, by typing into the dialog.
bring_back() {
    click_control "${UNIT_OPTIONS[0]}"
    type_field 1000 "$HOME_LENGTH"
    type_field 1002 "$HOME_X"
    type_field 1003 "$HOME_Y"
    type_field 1004 "$1"
    apply
    close_warning
}

# ruler_point ANGLE: the pixel halfway along the ruler at home and a third across it.
ruler_point() {
    awk -v a="$1" -v x="$HOME_X" -v y="$HOME_Y" -v l="$HOME_LENGTH" -v tpp="$E2E_TPP" 'BEGIN {
        r = a * 3.14159265358979 / 180; along = l * 567 / 2; across = 1134 / 3
        printf "%d %d\n", (x * 567 + along * cos(r) + across * sin(r)) / tpp, (y * 567 - along * sin(r) + across * cos(r)) / tpp
    }'
}

# click_ruler X Y: a click on the ruler makes it the active window, which the keys need once the dialog has been
# active; the wait keeps the next click there from making a double-click.
click_ruler() {
    xdotool mousemove "$1" "$2" click 1 && sleep 0.6
}

junk_round() {
    local id
    click_control "${UNIT_OPTIONS[rounds % 6]}"
    for _ in 1 2 3; do
        id=$(pick FIELD_IDS)
        if ((RANDOM % 2)); then
            type_field "$id" "$(pick TYPED)"
        else
            paste_field "$id" "$(pick PASTED)"
        fi
        ((RANDOM % 2)) && apply
    done
    if ((RANDOM % 3 == 0)); then
        type_field "$(pick FIELD_IDS)" "$(pick MALFORMED)"
        xdotool key Tab
        close_warning
    fi
    apply
    close_warning
}

# A huge vertex shows in exponent form, and a digit typed behind it makes a number beyond a Single.
exponent_round() {
    click_control "${UNIT_OPTIONS[0]}"
    type_field 1002 55588750
    apply
    click_control 1002 && driver wait-focus 1002 "$GESTURE_SECONDS" >/dev/null && xdotool key End type 5
    apply
}

# ruler_round: the ruler at home at a random angle, one gesture that leaves it there (a drag there and back, a
# mark, "&Очистить"), then one that moves or turns it.
ruler_round() {
    local angle=$((RANDOM % 360)) x y
    bring_back "$angle"
    read -r x y < <(ruler_point "$angle")
    case $((RANDOM % 3)) in
        0) drag 1 "$x" "$y" $((x + 40)) $((y + 30)) && drag 1 $((x + 40)) $((y + 30)) "$x" "$y" ;;
        1) click_ruler "$x" "$y" && xdotool keydown shift mousemove $((x + 7)) $((y + 3)) click 1 keyup shift ;;
        2) ruler_menu "$x" "$y" Down Return ;;
    esac
    case $((RANDOM % 4)) in
        0) click_ruler "$x" "$y" && ruler_keys r && drag 1 "$x" "$y" $((x + 20)) $((y - 60)) && ruler_keys r ;;
        1) drag 2 "$x" "$y" $((x - 30)) $((y + 50)) ;;
        2) click_ruler "$x" "$y" && ruler_keys Left Up ctrl+Right Down r Left Left r ;;
        3) click_ruler "$x" "$y" && xdotool mousedown 2 mousemove $((x + 25)) "$y" key r mouseup 2 ;;
    esac
    gestures=$((gestures + 2))
}

_fields_finite() {
    local line
    while read -r line; do
        echo "$line"
        [[ ${line#*=} =~ ^-?[0-9]*\.?[0-9]+(E[-+][0-9]+)?$ ]] || return 1
    done < <(driver texts 1000 1001 1002 1003 1004)
}

# Settled: over the last third of the rounds the resident memory rose by at most 2 MB. A state met for the first
# time late in the run may take a step of its own (a larger back buffer, a new font, Wine's heap); a leak goes
# on rising with every round.
_memory_settled() {
    local count=${#memory[@]}
    local from=$((count - count / 3 - 1))
    ((count >= 3)) || return 1
    echo "over the last $((count - from)) rounds: ${memory[from]} kB to ${memory[-1]} kB"
    ((memory[-1] <= memory[from] + 2048))
}
gestures_begin
check "the program's process is found in /proc" program_pid
PID=$(program_pid) || { e2e_finish; exit 1; }
open_dialog
started=$SECONDS
# A program that has ended fails the checks below at once, rather than after a minute of input to nothing.
while ((SECONDS - started < seconds)) && [[ -d /proc/$PID ]]; do
    case $((rounds % 6)) in
        0 | 3) junk_round ;;
        1 | 4 | 5) ruler_round ;;
        2) exponent_round ;;
    esac
    rounds=$((rounds + 1))
    memory+=("$(resident_kb)")
done
# The checks meet the state the junk leaves.
if [[ -d /proc/$PID ]]; then
    exponent_round
    junk_round
fi
echo "$rounds rounds in $((SECONDS - started)) s: $edits field edits, $gestures gestures on the ruler"
echo "resident memory after each round, kB: ${memory[*]}"

check "the program still runs" test -d "/proc/$PID"
expect_lines "and answers: its ruler window is shown" driver window ruler -- visible=1
wait_for "every field holds a finite number" "$GESTURE_SECONDS" _fields_finite
save_screen stress-after

# The last junk may have left a malformed text whose warning comes only as the focus leaves it.
close_warning
bring_back 30
expect_fields "the dialog brings it back" 1000=$HOME_LENGTH 1002=$HOME_X 1003=$HOME_Y 1004=30
expect_shape_of_fields "as a real ruler on the screen, the one its fields describe"
click_control 1041
click_ruler $(ruler_point 30)
ruler_keys Left
expect_fields "in Rotate mode Left still turns it" 1004=40
expect_shape_of_fields "and the shape follows"
save_screen stress-brought-back

# Settled: the last round's resident memory lies within 4 MB of the most a round a third in had reached.
check "the memory settled" _memory_settled

e2e_finish
