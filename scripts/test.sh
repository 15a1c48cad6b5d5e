#!/bin/bash
# Runs every test on a fresh Debian machine: installs what is missing, builds the presets, runs the core's
# tests natively with the native Linux program's tiers (its widgets on Qt's offscreen platform, the real
# ortelo on virtual X servers) and the core's again under the sanitizers, fuzzes the core for a bounded time,
# then runs the same core tests as Windows programs and the end-to-end cases of the real Ortelo.exe under Wine
# on a virtual X server. Exits non-zero when anything fails, when a source file is off the house style, or when
# more than two Wine cases needed a second run.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
logs=$root/build/logs
started=$SECONDS

# Each step with the disk's free space: a full disk shows up far away, as an X server or a temporary file that
# cannot be made.
step() {
    echo "== $1 ($((SECONDS - started)) s, $(df -h --output=avail . | tail -n 1 | tr -d ' ') free)"
}

# build PRESET: configures and builds; the full output is kept in a log and shown when it fails.
build() {
    local log=$logs/build-$1.log
    step "build $1"
    if ! { bash scripts/configure.sh "$1" && cmake --build --preset "$1"; } >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "build $1 failed; full output in $log"
        exit 1
    fi
}

# run_tests PRESET ARGS...: ctest with its output shown and kept for the summary.
run_tests() {
    local preset=$1
    shift
    step "ctest $preset"
    ctest --preset "$preset" "$@" 2>&1 | tee "$logs/ctest-$preset.log"
}

# retried_cases LOG: the cases that ctest's LastTest.log shows run twice, each with how its second run ended.
retried_cases() {
    awk '/^[0-9]+\/[0-9]+ Test: / { name = substr($0, index($0, "Test: ") + 6); runs[name]++ }
         /^Test Passed\.$/ { outcome[name] = "passed on its second run" }
         /^Test Failed\.$/ { outcome[name] = "failed both runs" }
         END { for (name in runs) if (runs[name] > 1) print name ": " outcome[name] }' "$1" | sort
}

step "dependencies"
bash scripts/install-deps.sh --all || exit 1
mkdir -p "$logs"

step "house style"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror 2>"$logs/format.log"
format_status=$?
off_style=$(grep -o '^[^:]*' "$logs/format.log" | grep -E '\.(cpp|h)$' | sort -u)

build linux
build windows

run_tests linux -j "$(nproc)"
linux_status=$?
# Once more on a Russian desktop, whose locale writes a decimal comma: every native test takes its locale from
# the environment, as the native program's toolkit does.
run_tests linux-ru_RU -j "$(nproc)"
linux_ru_status=$?
# The native program's cases on a second desktop, fluxbox with its own systray, and at 144 DPI.
run_tests linux-fluxbox -j "$(nproc)"
linux_fluxbox_status=$?
run_tests linux-144dpi -j "$(nproc)"
linux_dpi_status=$?

# The same core tests and the soak under the sanitizers, where any report fails its test; then each fuzz
# target for a while from its corpus.
build linux-asan
run_tests linux-asan -j "$(nproc)"
asan_status=$?
step "fuzz"
bash scripts/fuzz.sh 20 2>&1 | tee "$logs/fuzz.log"
fuzz_status=${PIPESTATUS[0]}

step "Wine environment"
source tests/wine/env.sh
export LANG=C.UTF-8
trap wine_env_down EXIT
wine_log=$root/build/windows/Testing/Temporary/LastTest.log
rm -f "$wine_log"
if wine_env_up; then
    # A Wine start that loses a race with the virtual desktop now and then fails a case in its first second;
    # such a case runs once more. A case that fails twice fails the run, and the log keeps both runs. A second
    # run is named in the summary, and more than two of them fail the run: the race must stay rare.
    run_tests windows --repeat until-pass:2 --output-on-failure
    windows_status=$?
else
    echo "the Wine environment could not be set up"
    windows_status=1
fi

echo "== summary ($((SECONDS - started)) s)"
passed=0
failed=0
for preset in linux linux-ru_RU linux-fluxbox linux-144dpi linux-asan windows; do
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$logs/ctest-$preset.log")
    echo "$preset: ${summary:-no test summary}"
    if [[ $summary =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
        failed=$((failed + BASH_REMATCH[1]))
        passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
    fi
done
echo "fuzz: $(grep -c 'no failure$' "$logs/fuzz.log") targets without failure, $(grep -c FAILED "$logs/fuzz.log") failed"
retried=()
[[ -f $wine_log ]] && mapfile -t retried < <(retried_cases "$wine_log")
echo "windows: ${#retried[@]} cases run twice (more than 2 fail the run)"
((${#retried[@]} == 0)) || printf '    %s\n' "${retried[@]}"
retries_status=0
((${#retried[@]} <= 2)) || retries_status=1
if ((format_status == 0)); then
    echo "house style: every tracked source file"
else
    echo "house style: $(wc -l <<<"$off_style") files off it (clang-format -i fixes them; $logs/format.log):"
    sed 's/^/    /' <<<"$off_style"
fi
echo "screenshots: $root/build/linux/e2e-qt-artifacts $root/build/windows/e2e-artifacts"
echo "all: $passed passed, $failed failed"
((linux_status == 0 && linux_ru_status == 0 && linux_fluxbox_status == 0 && linux_dpi_status == 0 && asan_status == 0 &&
  fuzz_status == 0 && windows_status == 0 && retries_status == 0 && format_status == 0))
