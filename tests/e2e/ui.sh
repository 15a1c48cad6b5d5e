# Sourced by the cases that work the parameters dialog, the menus, the notification icon and the About box as a
# person does, inside Wine's virtual desktop at 96 DPI.

source "$(dirname "${BASH_SOURCE[0]}")/gestures.sh"

# A point well inside the started ruler, away from its length handle.
RULER_MIDDLE=(960 540)
# The dialog's numeric fields by the names the cases give them, and its buttons.
declare -A FIELD=([length]=1000 [width]=1001 [x]=1002 [y]=1003 [angle]=1004)
APPLY_BUTTON=1021
MM_OPTION=1031

# The arrow keys that reach an item of the ruler's menu (RULER_...) or of the icon's (TRAY_...), separators
# skipped. Not the underlined letters: Wine's menus run the first of two items that share one at once, and
# now and then a Cyrillic letter that xdotool types does not arrive.
RULER_NEW=(Down Down)
# "Натуральный &размер" stands just before "&Параметры...": the arrows pass it also while it is disabled.
RULER_TRUE_SIZE=(Down Down Down Down Down)
RULER_PARAMS=(Down Down Down Down Down Down)
RULER_ABOUT=(Up Up Up)
RULER_HIDE=(Up Up)
RULER_EXIT=(Up)
TRAY_PARAMS=(Down)
TRAY_EXIT=(Up)

# ui_begin [LOCALE [DPI]]: the virtual desktop with a started ruler, the program running under LOCALE (else the
# default UTF-8 one) on a screen of DPI dots per inch (else 96).
ui_begin() {
    e2e_begin "${2:-96}"
    [[ -n ${1:-} ]] && export LANG=$1
    desktop_ruler_start || { e2e_finish; exit 1; }
}

# ui_restart: a fresh ruler for the next group of cases, nothing left of the last one.
ui_restart() {
    wineserver -k
    wine_prefix_ready "$E2E_DPI" && desktop_ruler_start
}

# keys_to PATTERN KEY...: the keys go to the shown window whose title matches, wherever the pointer is.
keys_to() {
    local window
    window=$(first_window "$1") && xdotool windowfocus --sync "$window" key --delay 50 "${@:2}"
}

click_at() {
    xdotool mousemove "$1" "$2" click 1
}

click_control() {
    local point
    point=$(driver control-point "$1") && click_at $point
}

open_dialog() {
    xdotool mousemove "${RULER_MIDDLE[@]}" click --repeat 2 --delay 80 1
    check "a double-click on the ruler opens the dialog" driver wait-window params shown "$GESTURE_SECONDS"
}

# set_field ID TEXT: clicks into the field, selects what it holds and types TEXT over it.
set_field() {
    click_control "$1" && driver wait-focus "$1" "$GESTURE_SECONDS" >/dev/null &&
        xdotool key End shift+Home && xdotool type --delay 20 -- "$2"
}

# screen_pgm FILE: the whole screen as 8-bit grey levels, for the driver's checks of what it shows.
screen_pgm() {
    import -window root "$1.png" && convert "$1.png" -colorspace Gray -depth 8 "$1" && rm -f "$1.png"
}

# save_window NAME X_WINDOW: the window as the screen shows it, once its painting has settled, kept as
# E2E_ARTIFACTS/NAME.png for a person to look at.
save_window() {
    local shot=$E2E_ARTIFACTS/$1 tries
    [[ -n $2 ]] || return
    # Compared as bare pixels: a PNG carries the time it was made.
    for ((tries = 0; tries < 20; tries++)); do
        timeout 10 import -window "$2" "$shot.ppm" || return
        cmp -s "$shot.ppm" "$shot.previous.ppm" && break
        mv "$shot.ppm" "$shot.previous.ppm"
        sleep 0.1
    done
    convert "$shot.ppm" "$shot.png" && rm -f "$shot.ppm" "$shot.previous.ppm" && echo "screenshot: $shot.png"
}

# tray_looks X Y icon|bare: the taskbar's tray shows an icon around that point, or its bare face of one colour.
tray_looks() {
    local colours
    colours=$(import -window root ppm:- | convert - -crop "16x16+$(($1 - 8))+$(($2 - 8))" -format %k info:) ||
        return
    echo "$colours colours around $1,$2 in the tray"
    case $3 in
        icon) ((colours > 1)) ;;
        bare) ((colours == 1)) ;;
        *) return 2 ;;
    esac
}

# true_size_item SHOT greyed|enabled|checked: in the ruler's menu saved as E2E_ARTIFACTS/SHOT.png, the item
# "Натуральный размер" is drawn in grey only, or its text is black, with the check mark left of it or without.
# Wine lays the menu out alike at 96 DPI everywhere: the item's text takes rows 103 to 112, its mark the first
# 20 columns of them.
true_size_item() {
    local mark text
    mark=$(black_pixels "$1" 20x10+0+103) && text=$(black_pixels "$1" 120x10+20+103) || return
    echo "black pixels of the true-size item: $mark in its mark, $text in its text"
    case $2 in
        greyed) ((mark == 0 && text == 0)) ;;
        enabled) ((mark == 0 && text > 0)) ;;
        checked) ((mark > 0 && text > 0)) ;;
        *) return 2 ;;
    esac
}

# black_pixels SHOT WxH+X+Y: how many pixels of that part of E2E_ARTIFACTS/SHOT.png are darker than a quarter,
# which a disabled item's grey text and its white relief are not.
black_pixels() {
    convert "$E2E_ARTIFACTS/$1.png" -crop "$2" +repage -threshold 25% -negate -format '%[fx:round(mean*w*h)]' info:
}

# ruler_pid: the process of the only shown ruler.
ruler_pid() {
    driver wait-rulers 1 "$GESTURE_SECONDS" | sed -n 's/^pid=\([0-9]*\) .*/\1/p' | grep .
}
