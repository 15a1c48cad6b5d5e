# Sourced, not run: the Wine and X environment the Windows build's programs run in.
#
#   wine_env_defaults        Wine's variables; WINEPREFIX defaults to build/wine-prefix of the work tree
#   wine_prefix_ready [DPI]  creates WINEPREFIX once (fonts, and LogPixels when DPI is given) and makes sure
#                            its wineserver runs, detached from the caller's output
#   xvfb_start [WxH [ARG...]]  an X server of our own on a free display, given ARGs; exports DISPLAY
#   xorg_dummy_start         instead, Xorg on the dummy video driver (a 1920 x 1080 monitor on RandR outputs,
#                            which take an EDID); needs E2E_TMP for its configuration and log
#   xvfb_stop                ends that server
#   wine_env_up / wine_env_down   all of it around a ctest run

ORTELO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

wine_env_defaults() {
    export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # Cyrillic in command lines and window texts needs a UTF-8 locale.
    export LANG=${LANG:-C.UTF-8}
    export WINEPREFIX=${WINEPREFIX:-$ORTELO_ROOT/build/wine-prefix}
}

# Without /dev/null around it, the wineserver and Wine's helper processes would inherit the caller's output:
# ctest then waits for them on its pipe until its timeout, and every program start takes seconds.
wine_quiet() {
    "$@" </dev/null >/dev/null 2>&1 9>&-
}

wine_server_running() {
    wineserver -k0 2>/dev/null
}

# Debian's Wine copies its whole DLLs into a prefix (about 700 MB), and the end-to-end tiers need one prefix per
# dots-per-inch and per monitor layout: a prefix made after the base one shares the base's drive (hard links; Wine
# never writes into its own DLLs) and keeps registry files of its own, which its wineserver rewrites.
_wine_prefix_from_base() {
    local base=$ORTELO_ROOT/build/wine-prefix
    [[ $WINEPREFIX != "$base" && -e $base/.ortelo-ready ]] || return 1
    mkdir "$WINEPREFIX" &&
        cp -al "$base/drive_c" "$WINEPREFIX/" &&
        cp -a "$base/dosdevices" "$base/.update-timestamp" "$base"/*.reg "$WINEPREFIX/"
}

_wine_prefix_create() {
    local dpi=$1
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    if ! _wine_prefix_from_base; then
        rm -rf "$WINEPREFIX"
        wine_quiet wineboot -i || return
        # Debian's Wine does not find its own fonts; the .fon files would bring a Western bitmap font in place of
        # "MS Sans Serif", so only the TrueType ones.
        cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" || return
    fi
    if [[ -n $dpi ]]; then
        wine_quiet wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f || return
    fi
    wine_quiet wineserver -w
    touch "$WINEPREFIX/.ortelo-ready"
}

wine_prefix_ready() {
    local dpi=${1:-} status=0
    mkdir -p "$(dirname "$WINEPREFIX")"
    # One creator per prefix when ctest starts several programs at once. The lock is on fd 9, which the
    # long-lived Wine processes must not inherit, or they would hold it for ever.
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [[ ! -e $WINEPREFIX/.ortelo-ready ]]; then
        _wine_prefix_create "$dpi" || status=$?
    fi
    if ((status == 0)) && ! wine_server_running; then
        # It stays a minute after its last program: warm for the next test, and gone soon after the last.
        wine_quiet wineserver -p60
        wine_quiet wine cmd /c exit || status=$?
    fi
    exec 9>&-
    if ((status != 0)); then
        echo "wine prefix $WINEPREFIX could not be made ready" >&2
    fi
    return "$status"
}

xvfb_start() {
    local size=${1:-1920x1080} display_file
    display_file=$(mktemp)
    # -displayfd picks a free display and writes its number; -br gives a black root, the bare screen that
    # screenshot checks expect around the ruler.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -br "${@:2}" 3>"$display_file" </dev/null >/dev/null 2>&1 &
    XVFB_PID=$!
    local display="" tries
    for ((tries = 0; tries < 100; tries++)); do
        read -r display <"$display_file" && [[ -n $display ]] && break
        sleep 0.1
    done
    rm -f "$display_file"
    if [[ -z $display ]]; then
        echo "Xvfb did not start" >&2
        xvfb_stop
        return 1
    fi
    export DISPLAY=:$display
}

xvfb_stop() {
    if [[ -n ${XVFB_PID:-} ]]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
        XVFB_PID=
    fi
}

xorg_dummy_start() {
    local display_file display="" tries
    display_file=$(mktemp)
    Xorg -displayfd 3 -config "$ORTELO_ROOT/tests/e2e/xorg-dummy.conf" -configdir "$E2E_TMP" \
        -logfile "$E2E_TMP/xorg.log" -nolisten tcp -noreset -novtswitch -sharevts \
        3>"$display_file" </dev/null >/dev/null 2>&1 &
    XVFB_PID=$!
    for ((tries = 0; tries < 100; tries++)); do
        read -r display <"$display_file" && [[ -n $display ]] && break
        sleep 0.1
    done
    rm -f "$display_file"
    [[ -n $display ]] || { echo "Xorg did not start" >&2; xvfb_stop; return 1; }
    export DISPLAY=:$display
}

wine_env_up() {
    wine_env_defaults
    xvfb_start && wine_prefix_ready
}

wine_env_down() {
    wine_server_running && wineserver -k
    xvfb_stop
}
