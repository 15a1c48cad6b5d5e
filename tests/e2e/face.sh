#!/bin/bash
# face.sh DPI: a screenshot of the started ruler shows its scale where the ruler's geometry puts it. The
# picture stays in E2E_ARTIFACTS for a person to look at.
source "$(dirname "$0")/lib.sh"

e2e_begin "$1"
ruler_start
shot=$E2E_ARTIFACTS/start-face-${E2E_DPI}dpi
# The face is painted after the shape is set: wait until two screenshots in a row agree.
for ((i = 0; i < 20; i++)); do
    import -window root "$shot.png" && convert "$shot.png" -colorspace Gray -depth 8 "$shot.pgm" || break
    cmp -s "$shot.pgm" "$shot.previous.pgm" && break
    mv "$shot.pgm" "$shot.previous.pgm"
    sleep 0.25
done
rm -f "$shot.previous.pgm"
echo "screenshot: $shot.png"
check "the start face in the screenshot" driver expect-face "$(windows_path "$shot.pgm")" "$E2E_SCREEN" "$E2E_TPP" 0
rm -f "$shot.pgm"
e2e_finish
