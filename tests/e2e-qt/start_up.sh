#!/bin/bash
# start_up.sh ARGUMENT...: the ruler started with these arguments after its name lies as the core lays it out
# for the same command line: the shape the X server applies, and the face inside it.
source "$(dirname "$0")/lib.sh"
qt_begin
ruler_start "$@"
RULER_ARG="$*"
expect
check "nothing was said on the error stream" bash -c "! grep -v XDG_RUNTIME_DIR '$E2E_TMP/stderr'"
qt_finish
