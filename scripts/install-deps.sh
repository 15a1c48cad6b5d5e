#!/bin/bash
# Installs the Debian packages that the build and every test need, as root or through sudo. When all of them
# are there already it does nothing, so a developer's re-run costs no time.
set -euo pipefail

packages=(
    cmake make g++ libgtest-dev libgmock-dev googletest libbenchmark-dev
    # The core under AddressSanitizer and UndefinedBehaviorSanitizer, and its fuzz targets (libFuzzer).
    clang libclang-rt-14-dev
    # The Windows build and the tests that run it: Wine on a virtual X server, input, screenshots.
    g++-mingw-w64-x86-64-posix wine wine64 fonts-wine xvfb xauth xdotool xclip x11-utils imagemagick locales procps
    # Two monitors on one virtual screen; a monitor that reports its physical size.
    x11-xserver-utils xserver-xorg-core xserver-xorg-video-dummy python3
    # A decoder of its own that reads back the sizes the made EDIDs of the tests hold.
    edid-decode
    # The native Linux program on Qt Widgets, its end-to-end cases and its benchmark: the monitors' EDIDs from
    # RandR, the X shape read by the probe, XTest input for the benchmark, a window manager for focus and typing,
    # a notification area for the icon.
    qt6-base-dev libxcb1-dev libxcb-randr0-dev libx11-dev libxext-dev libxtst-dev openbox trayer
)

missing=()
for package in "${packages[@]}"; do
    if [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) != "install ok installed" ]]; then
        missing+=("$package")
    fi
done
as_root=()
((EUID == 0)) || as_root=(sudo)
if ((${#missing[@]} > 0)); then
    echo "installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The dialog's end-to-end cases run once more under a locale that writes a decimal comma.
if ! locale -a | grep -qx ru_RU.utf8; then
    "${as_root[@]}" sed -i 's/^# *ru_RU.UTF-8/ru_RU.UTF-8/' /etc/locale.gen
    "${as_root[@]}" locale-gen
fi
