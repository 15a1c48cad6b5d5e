#!/bin/bash
# start.sh [--wine] [ANGLE]: builds the native Linux ruler and starts it on the current display; with --wine,
# builds the Windows program and starts it under Wine instead. With no display either one starts on a virtual
# screen, saves a screenshot, says where it is and stops again.
set -euo pipefail
cd "$(dirname "$0")/.."
wine=false
if [[ ${1:-} == --wine ]]; then
    wine=true
    shift
fi
if $wine; then
    bash scripts/install-deps.sh --wine
else
    bash scripts/install-deps.sh --native
fi
source tests/wine/env.sh

# screenshot FILE: the virtual screen once the ruler's face is painted, just after its shape is set.
screenshot() {
    sleep 1
    import -window root "$1"
    echo "screenshot of the ruler: $1"
}

start_under_wine() {
    bash scripts/configure.sh windows >/dev/null
    cmake --build --preset windows --target Ortelo e2e_driver >/dev/null
    local exe=$PWD/build/windows/Ortelo.exe
    if [[ -n ${DISPLAY:-} ]]; then
        wine_env_defaults
        wine_prefix_ready
        exec wine "$exe" "$@"
    fi
    trap wine_env_down EXIT
    wine_env_up
    wine "$exe" "$@" </dev/null >/dev/null 2>&1 &
    tests/wine/wine-run.sh build/windows/tests/e2e/e2e_driver.exe wait-ruler 30
    screenshot "$PWD/build/windows/start.png"
}

start_native() {
    bash scripts/configure.sh linux-program >/dev/null
    cmake --build --preset linux-program --target ortelo >/dev/null
    local program=$PWD/build/linux-program/ortelo
    if [[ -n ${DISPLAY:-} ]]; then
        exec "$program" "$@"
    fi
    # A desktop of its own: a window manager and a notification area for the icon, ended with the ruler.
    helpers=()
    trap 'kill "${helpers[@]}" 2>/dev/null; xvfb_stop' EXIT
    xvfb_start 1920x1080
    openbox </dev/null >/dev/null 2>&1 &
    helpers+=($!)
    trayer --edge top --align right --widthtype pixel --width 100 --heighttype pixel --height 24 \
        </dev/null >/dev/null 2>&1 &
    helpers+=($!)
    sleep 1
    "$program" "$@" </dev/null >/dev/null 2>&1 &
    helpers+=($!)
    local tries
    for ((tries = 0; tries < 100; tries++)); do
        xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1 && break
        sleep 0.1
    done
    screenshot "$PWD/build/linux-program/start.png"
}

if $wine; then
    start_under_wine "$@"
else
    start_native "$@"
fi
