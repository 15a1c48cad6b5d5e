#!/bin/bash
# package_zip.sh CPACK_CONFIG: the Windows zip as a user gets it. It holds the program, its README and its
# licence; unpacked into a folder whose name has blanks, the program starts from there as it does from the
# build, and the process runs that very file.
source "$(dirname "$0")/lib.sh"

# The program file of the one ruler that runs.
ruler_file() {
    driver wait-rulers 1 30 | sed -n 's/^pid=[0-9]* exe=//p'
}

e2e_begin 96
check "the zip is built" cpack --config "$1" -G ZIP -B "$E2E_TMP/packages" || e2e_finish || exit
zip=$(echo "$E2E_TMP"/packages/Ortelo-*-win64.zip)
folder="$E2E_TMP/Program Files/Ortelo"
mkdir -p "$folder"
check "it unpacks" unzip -q "$zip" -d "$folder"
top=$(basename "$zip" .zip)
expect_lines "with the program, its README and its licence" unzip -Z1 "$zip" -- \
    "$top/Ortelo.exe" "$top/README.md" "$top/LICENSE"

ORTELO_EXE="$folder/$top/Ortelo.exe"
ruler_start
check_start_state 0 0
expect_lines "from the unpacked file" ruler_file -- "$(windows_path "$ORTELO_EXE")"
e2e_finish
