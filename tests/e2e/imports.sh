#!/bin/bash
# imports.sh EXE: the program needs no DLL beyond Windows' own, so the one file runs on any Windows.
exe=$1

fail() {
    echo "$1"
    echo "0 passed, 1 failed"
    exit 1
}

mapfile -t dlls < <(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
echo "imports: ${dlls[*]}"
# An empty list would mean objdump read nothing, not that the program is clean.
[[ " ${dlls[*],,} " == *" kernel32.dll "* ]] || fail "no import of KERNEL32.dll found: not a Windows program?"
foreign=()
for dll in "${dlls[@]}"; do
    case ${dll,,} in
        kernel32.dll | user32.dll | gdi32.dll | shell32.dll | msvcrt.dll | advapi32.dll | comctl32.dll | \
            comdlg32.dll | version.dll | setupapi.dll | ole32.dll | oleaut32.dll | shlwapi.dll | uxtheme.dll | dwmapi.dll | \
            shcore.dll | imm32.dll | winmm.dll | api-ms-win-*.dll) ;;
        *) foreign+=("$dll") ;;
    esac
done
((${#foreign[@]} == 0)) || fail "not Windows' own: ${foreign[*]}"
echo "1 passed, 0 failed"
