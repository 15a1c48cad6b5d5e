#!/bin/bash
# start_up.sh DPI ANGLE ANGLE_TEXT [ARGUMENT]: starts the ruler with the command line ARGUMENT (none when
# absent) on a screen of DPI dots per inch and checks the state it must start in: turned by ANGLE degrees
# (before normalising), the angle field reading ANGLE_TEXT.
source "$(dirname "$0")/lib.sh"

e2e_begin "$1"
ruler_start "${@:4}"
check_start_state "$2" "$3"
e2e_finish
