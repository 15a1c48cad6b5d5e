#!/bin/bash
# start.sh [ANGLE]: builds the Windows program and starts the ruler under Wine on the current display. With
# no display it starts the ruler on a virtual one, saves a screenshot, says where it is and stops again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target Ortelo e2e_driver >/dev/null
source tests/wine/env.sh
exe=$PWD/build/windows/Ortelo.exe

if [[ -n ${DISPLAY:-} ]]; then
    wine_env_defaults
    wine_prefix_ready
    exec wine "$exe" "$@"
fi

trap wine_env_down EXIT
wine_env_up
wine "$exe" "$@" </dev/null >/dev/null 2>&1 &
tests/wine/wine-run.sh build/windows/tests/e2e/e2e_driver.exe wait-ruler 30
# The face is painted just after the shape is set.
sleep 1
shot=$PWD/build/windows/start.png
import -window root "$shot"
echo "screenshot of the ruler: $shot"
