#!/bin/bash
# installed_package.sh CPACK_CONFIG: the .deb as a user gets it. Installed with apt-get, /usr/bin/ortelo runs
# with its shape and its icon in the notification area and ends from its menu; purged, it leaves none of its
# files behind. Installing needs root: without it the case is skipped (exit status 77).
source "$(dirname "$0")/lib.sh"

if ((EUID != 0)); then
    echo "skipped: installing a package needs root"
    exit 77
fi
apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 -q -y "$@"
}
# Every path the package installed is gone, or is a folder that another package holds too.
left_behind() {
    local path left=0
    while read -r path; do
        if [[ -e $path ]] && ! { [[ -d $path ]] && dpkg -S "$path" >/dev/null 2>&1; }; then
            echo "left: $path"
            left=1
        fi
    done <"$E2E_TMP/installed"
    return "$left"
}

qt_begin
check "the package is built" cpack --config "$1" -G DEB -B "$E2E_TMP/packages" || qt_finish || exit
deb=$(echo "$E2E_TMP"/packages/ortelo_*_amd64.deb)
apt_get purge ortelo >/dev/null 2>&1  # what an interrupted run left
check "apt-get installs it" apt_get install "$deb" || qt_finish || exit
dpkg -L ortelo >"$E2E_TMP/installed"
check "it holds the program" grep -qx /usr/bin/ortelo "$E2E_TMP/installed"

ORTELO_BIN=/usr/bin/ortelo
ruler_start
expect
wait_for "the icon is in the notification area" 50 tray_icon
check "the icon is painted" icon_painted
shot installed-package
tray_menu Up Return
program_ends "Выход ends the installed program"

check "apt-get purges it" apt_get purge ortelo
check "nothing of it is left" left_behind
qt_finish
