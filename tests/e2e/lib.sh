# Sourced by the end-to-end cases of the Windows program: on its own X server a case runs the real Ortelo.exe
# under Wine in an end-to-end prefix of the build, looks at it with e2e_driver and ends every process it
# started. ctest passes ORTELO_EXE, E2E_DRIVER and E2E_ARTIFACTS.

source "$(dirname "${BASH_SOURCE[0]}")/../lib/e2e_common.sh"

# A name for a prefix of the case's own, where a case needs one.
E2E_PREFIX_SUFFIX=

# e2e_begin DPI: the screen of the case, at 96 or another number of dots per inch.
e2e_begin() {
    E2E_DPI=$1
    E2E_TPP=$((1440 / E2E_DPI))
    : "${ORTELO_EXE:?} ${E2E_DRIVER:?} ${E2E_ARTIFACTS:?}"
    export LANG=C.UTF-8
    # The case ends the prefix's wineserver, so it must not share the prefix with the unit tests.
    export WINEPREFIX=$ORTELO_ROOT/build/wine-prefix-e2e-${E2E_DPI}dpi$E2E_PREFIX_SUFFIX
    wine_env_defaults
    e2e_open
    # Whatever a case that died left running in the prefix goes first.
    wine_server_running && wineserver -k
    wine_prefix_ready "$E2E_DPI" || exit 1
}

# Every process of the prefix, the ruler's among them.
e2e_stop() {
    wine_server_running && wineserver -k
}

# The driver under Wine, never waiting for ever. E2E_DESKTOP names Wine's virtual desktop when one is used.
driver() {
    timeout 60 "$ORTELO_ROOT/tests/wine/wine-run.sh" "$E2E_DRIVER" ${E2E_DESKTOP:+--desktop "$E2E_DESKTOP"} "$@"
}

windows_path() {
    local path=$1
    printf 'Z:%s' "${path//\//\\}"
}

# Wine hands its unix error stream down to every process a program starts, whatever the standard handles say:
# the driver that starts the ruler writes into a file, since a pipe would stay open as long as the ruler runs.
_launch() {
    local status
    timeout 60 wine "$E2E_DRIVER" launch "$(windows_path "$ORTELO_EXE")" "$@" </dev/null >"$E2E_TMP/launch" 2>&1
    status=$?
    tr -d '\r' <"$E2E_TMP/launch"
    return "$status"
}

# ruler_start [ARGUMENT]: starts the ruler with exactly this command line after its name and waits for it.
ruler_start() {
    check "the ruler starts" _launch "$@"
    check "the ruler is shown and shaped" driver wait-ruler 30
}

# desktop_ruler_start [ARGUMENT]: the same inside Wine's virtual desktop, which manages the windows as a desktop
# does (keyboard focus, title bars, hiding without stalls): the place for cases that drive the ruler.
desktop_ruler_start() {
    E2E_DESKTOP=shell
    wine explorer "/desktop=$E2E_DESKTOP,$E2E_SCREEN" "$(windows_path "$ORTELO_EXE")" "$@" </dev/null >/dev/null 2>&1 &
    check "the ruler is shown and shaped" driver wait-ruler 30
}

# The start-up state every start must show on the E2E_SCREEN screen, turned by the angle the command line
# gives (before the ruler normalises it) and with the angle field reading ANGLE_TEXT.
check_start_state() {
    local angle=$1 angle_text=$2 vertex_x vertex_y
    # The centred vertex in centimetres: 11565 and 7533 twips at 96 DPI, 8685 and 5913 at 120, 6765 and 4833 at
    # 144, each times the Single 1/567 and written with 7 significant digits (11565 / 567 = 20.396825... shows
    # as 20.39682).
    case $E2E_DPI in
        96) vertex_x=20.39682 vertex_y=13.28571 ;;
        120) vertex_x=15.31746 vertex_y=10.42857 ;;
        144) vertex_x=11.93122 vertex_y=8.523809 ;;
    esac
    check "the shape is the ruler at $angle degrees" driver expect-region "$E2E_SCREEN" "$E2E_TPP" "$angle"
    expect_lines "the ruler window" driver window ruler -- \
        caption=Form1 visible=1 popup=1 title_bar=0 topmost=1 taskbar=0
    expect_lines "the parameters dialog, hidden" driver window params -- \
        "caption=Параметры линейки" visible=0 topmost=1 taskbar=0
    expect_lines "the dialog's fields in centimetres" driver texts 1000 1001 1002 1003 1004 1010 -- \
        1000=10 1001=2 "1002=$vertex_x" "1003=$vertex_y" "1004=$angle_text" 1010=100
}
