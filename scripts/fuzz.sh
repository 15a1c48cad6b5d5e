#!/bin/bash
# Runs every fuzz target side by side for SECONDS each (20 by default) from its corpus in tests/fuzz/corpus,
# under AddressSanitizer and UndefinedBehaviorSanitizer. A crash, a broken check or an input that takes more
# than 2 s fails the run and prints the input. New inputs go to build/fuzz, never into the repository.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
bin=build/linux-asan/tests/fuzz
logs=build/logs/fuzz
if [[ ! -x $bin/fuzz_session ]]; then
    bash scripts/configure.sh linux-asan >/dev/null && cmake --build --preset linux-asan >/dev/null || exit 1
fi
mkdir -p "$logs"

# target, corpus folder, longest input
targets=(
    "fuzz_number_reader number_reader 40000"
    "fuzz_number_text number_text 8"
    "fuzz_key_filters key_filters 4096"
    "fuzz_session session 4096"
)
pids=()
for entry in "${targets[@]}"; do
    read -r target corpus length <<<"$entry"
    mkdir -p "build/fuzz/$corpus"
    rm -f "$logs/$target"-crash-* "$logs/$target"-timeout-* "$logs/$target"-oom-*
    ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$bin/$target" -max_total_time="$seconds" -timeout=2 -max_len="$length" -print_final_stats=1 \
        -artifact_prefix="$logs/$target-" "build/fuzz/$corpus" "tests/fuzz/corpus/$corpus" \
        >"$logs/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    read -r target _ <<<"${targets[$i]}"
    if wait "${pids[$i]}"; then
        runs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$target.log" | grep -o '[0-9]*$')
        echo "$target: ${runs:-?} executions, no failure"
    else
        failed=1
        # The report begins after libFuzzer's own INFO and progress lines.
        echo "$target FAILED; the start of its report (all of it in $logs/$target.log):"
        grep -v -E '^(INFO:|#[0-9]+[[:space:]])' "$logs/$target.log" | head -n 40
        for input in "$logs/$target"-*; do
            [[ -f $input && $input != *.log ]] || continue
            echo "the input, $input ($(stat -c %s "$input") bytes):"
            od -A d -c "$input" | head -n 40
        done
    fi
done
exit "$failed"
