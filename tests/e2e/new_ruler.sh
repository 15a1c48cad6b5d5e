#!/bin/bash
# new_ruler.sh [FOLDER]: "&Новая линейка" from the ruler's menu starts the same program file again as a second
# process, at right angles to the first: at 270 degrees, its angle field reading 270. With FOLDER the program
# runs from a copy in a folder of that name, from where the new process must start too, its angle passed
# intact.
source "$(dirname "$0")/ui.sh"

# other_ruler PID: "PID EXE" of the ruler that is not PID's, once two are shown.
other_ruler() {
    driver wait-rulers 2 "$GESTURE_SECONDS" | grep -v "^pid=$1 " | sed -n 's/^pid=\([0-9]*\) exe=/\1 /p'
}

e2e_begin 96
# The copy lives in the case's temporary folder, which goes with the case.
if [[ -n ${1:-} ]]; then
    folder=$E2E_TMP/$1
    mkdir -p "$folder" && cp "$ORTELO_EXE" "$folder/" || exit 1
    ORTELO_EXE=$folder/Ortelo.exe
fi
exe=$(windows_path "$ORTELO_EXE")
desktop_ruler_start || { e2e_finish; exit 1; }

first=$(ruler_pid)
ruler_menu "${RULER_MIDDLE[@]}" "${RULER_NEW[@]}" Return
read -r second second_exe < <(other_ruler "$first")
check "\"&Новая линейка\" starts a second ruler in a process of its own" test -n "$second"
check "from the same program file: $second_exe" test "$second_exe" == "$exe"

# The middle of the first ruler is not on the second, which hangs down from the shared vertex.
ruler_menu "${RULER_MIDDLE[@]}" "${RULER_EXIT[@]}" Return
check "\"В&ыход\" from the first ruler's menu ends the first" driver wait-exit "${first:?}" "$GESTURE_SECONDS"
expect_lines "and leaves the new one" driver wait-rulers 1 "$GESTURE_SECONDS" -- "pid=$second exe=$exe"
check "which lies at 270 degrees" driver expect-region "$E2E_SCREEN" "$E2E_TPP" 270
expect_fields "and whose angle field reads 270" 1004=270
e2e_finish
