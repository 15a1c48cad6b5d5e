#!/bin/bash
# configure.sh PRESET: cmake --preset PRESET. A build dir that another generator made (the presets once used
# Makefiles) is removed first: cmake will not change the generator of a build dir.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/$1
if [[ -f $dir/CMakeCache.txt ]] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    echo "removing $dir, which another generator made"
    rm -rf "$dir"
fi
cmake --preset "$1"
