#!/bin/bash
# ctest's emulator for the Windows build: runs a Windows program of the build under Wine in the project's
# prefix, with Windows' CR LF line ends made LF on both output streams and the program's exit status passed on.
set -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
wine_env_defaults
wine_prefix_ready || exit 125

# fd 3 carries the program's own output past the filter of its error stream.
{ wine "$@" 2>&1 >&3 3>&- | tr -d '\r' >&2 3>&-; exit "${PIPESTATUS[0]}"; } 3>&1 | tr -d '\r'
