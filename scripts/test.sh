#!/bin/bash
# Runs every test on a fresh Debian machine: installs what is missing, builds the presets, runs the core's
# tests natively with the native Linux program's tiers (its widgets on Qt's offscreen platform, the real
# ortelo on virtual X servers) and the core's again under the sanitizers, fuzzes the core for a bounded time,
# then runs the same core tests as Windows programs and the end-to-end cases of the real Ortelo.exe under Wine
# on a virtual X server. Exits non-zero when anything fails.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
logs=$root/build/logs
started=$SECONDS

step() {
    echo "== $1 ($((SECONDS - started)) s)"
}

# build PRESET: configures and builds; the full output is kept in a log and shown when it fails.
build() {
    local log=$logs/build-$1.log
    step "build $1"
    if ! { cmake --preset "$1" && cmake --build --preset "$1"; } >"$log" 2>&1; then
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

step "dependencies"
bash scripts/install-deps.sh --all || exit 1
mkdir -p "$logs"
build linux
build windows

run_tests linux -j "$(nproc)"
linux_status=$?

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
if wine_env_up; then
    # A Wine start that loses a race with the virtual desktop now and then fails a case in its first second;
    # such a case runs once more. A case that fails twice fails the run, and the log keeps both runs.
    run_tests windows --repeat until-pass:2 --output-on-failure
    windows_status=$?
else
    echo "the Wine environment could not be set up"
    windows_status=1
fi

echo "== summary ($((SECONDS - started)) s)"
passed=0
failed=0
for preset in linux linux-asan windows; do
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$logs/ctest-$preset.log")
    echo "$preset: ${summary:-no test summary}"
    if [[ $summary =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
        failed=$((failed + BASH_REMATCH[1]))
        passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
    fi
done
echo "fuzz: $(grep -c 'no failure$' "$logs/fuzz.log") targets without failure, $(grep -c FAILED "$logs/fuzz.log") failed"
echo "screenshots: $root/build/linux/e2e-qt-artifacts $root/build/windows/e2e-artifacts"
echo "all: $passed passed, $failed failed"
((linux_status == 0 && asan_status == 0 && fuzz_status == 0 && windows_status == 0))
