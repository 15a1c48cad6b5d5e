#!/bin/bash
# install-deps.sh [--native | --wine | --all]: installs the Debian 12 (bookworm) packages a job needs, as root
# or through sudo. --native: build and run the native Linux ruler; --wine: build the Windows program and run
# it under Wine; --all (the default): every build and every test. When all of them are there already it does
# nothing, so a developer's re-run costs no time.
set -euo pipefail

# Every build.
build=(cmake ninja-build g++)
# The native Linux program on Qt 6 Widgets, the monitors' EDIDs from RandR, the presses XInput reports, the
# Russian translation of Qt's own texts, and its launcher icons drawn at build time.
native=(qt6-base-dev qt6-translations-l10n libxcb1-dev libxcb-randr0-dev libxcb-xinput-dev imagemagick)
# The Windows program, cross-compiled, and Wine to run it.
wine=(g++-mingw-w64-x86-64-posix wine wine64 fonts-wine)
# A virtual screen for a start with no display: the X server, a window manager and a notification area, a
# window search and a screenshot.
screen=(xvfb xauth openbox trayer xdotool imagemagick)
# The tests beyond that.
tests=(
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    # The core under AddressSanitizer and UndefinedBehaviorSanitizer, and its fuzz targets (libFuzzer).
    clang libclang-rt-14-dev
    # The house style, which scripts/test.sh holds every source file to.
    clang-format
    # Input, windows and screenshots on the virtual screen; the processes the stress case finds; a second
    # desktop, whose toolbar has a systray of its own.
    xclip x11-utils locales procps fluxbox
    # Two monitors on one virtual screen; a monitor that reports its physical size.
    x11-xserver-utils xserver-xorg-core xserver-xorg-video-dummy python3
    # The X shape read by the probe, XTest input for the native benchmark, and what the X server keeps for each
    # client, which the benchmarks read.
    libx11-dev libxext-dev libxtst-dev xrestop
    # The packages: dependencies found by dpkg-shlibdeps, their checkers, the zip unpacked.
    dpkg-dev file lintian desktop-file-utils appstream unzip
    # A decoder of its own that reads back the sizes the made EDIDs of the tests hold.
    edid-decode
    # Wayland desktops nested on the virtual screen, each with its XWayland: GNOME's, KDE's and weston, the
    # session bus the first two want, and a notification area on the bus, as KDE's is.
    mutter kwin-wayland weston xwayland dbus-daemon haskell-status-notifier-item-utils haskell-gtk-sni-tray-utils
)

packages=()
case ${1:---all} in
    --native) packages=("${build[@]}" "${native[@]}") ;;
    --wine) packages=("${build[@]}" "${wine[@]}") ;;
    --all) packages=("${build[@]}" "${native[@]}" "${wine[@]}" "${screen[@]}" "${tests[@]}") ;;
    *)
        echo "usage: install-deps.sh [--native | --wine | --all]" >&2
        exit 2
        ;;
esac
# Without a display the programs start on a virtual screen.
[[ -n ${DISPLAY:-} ]] || packages+=("${screen[@]}")

missing=()
for package in "${packages[@]}"; do
    if [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) != "install ok installed" ]]; then
        missing+=("$package")
    fi
done
as_root=()
((EUID == 0)) || as_root=(sudo)
if ((${#missing[@]} > 0)); then
    mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
    echo "installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The dialog's end-to-end cases run once more under a locale that writes a decimal comma.
if [[ ${1:---all} == --all ]] && ! locale -a | grep -qx ru_RU.utf8; then
    "${as_root[@]}" sed -i 's/^# *ru_RU.UTF-8/ru_RU.UTF-8/' /etc/locale.gen
    "${as_root[@]}" locale-gen
fi
