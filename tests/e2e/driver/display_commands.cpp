/*
 * Reads the desktop's monitor layout and can change the display mode. RunDisplayCommand picks the
 * command; a mode change that succeeds ends in PrintMonitors, so both commands report the layout
 * in the same form, the second as it stands after the change.
 */
#include "display_commands.h"

#include <windows.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "probe.h"

namespace e2e {
namespace {

std::vector<MONITORINFO> Monitors() {
    std::vector<MONITORINFO> monitors;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM param) -> BOOL {
            MONITORINFO info{};
            // GetMonitorInfoW needs the structure's size set beforehand and fails without it.
            info.cbSize = sizeof info;
            if (GetMonitorInfoW(monitor, &info)) {
                auto* found = reinterpret_cast<std::vector<MONITORINFO>*>(param);
                // The primary first, so that a case can read it off the first line.
                found->insert((info.dwFlags & MONITORINFOF_PRIMARY) != 0 ? found->begin() : found->end(), info);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

bool PrintMonitors() {
    const std::vector<MONITORINFO> monitors = Monitors();
    for (const MONITORINFO& info : monitors) {
        const RECT& r = info.rcMonitor;
        std::cout << "monitor=" << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom << '\n';
    }
    // Finding no monitor at all counts as failure.
    return !monitors.empty();
}

bool SetDisplayMode(const wchar_t* size) {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    // "1024x768" gives width 1024 and height 768; both numbers must be read, or the display is
    // left untouched.
    if (std::swscanf(size, L"%lux%lu", &mode.dmPelsWidth, &mode.dmPelsHeight) != 2) {
        std::cout << "FAIL not a size: " << Utf8(size) << '\n';
        return false;
    }
    // Names the members that hold a request; the zeroed rest, such as colour depth, is not taken
    // as one.
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    // As the display settings apply a mode before it is kept: at once, every top-level window told of it.
    const LONG result = ChangeDisplaySettingsExW(nullptr, &mode, nullptr, 0, nullptr);
    if (result != DISP_CHANGE_SUCCESSFUL) {
        std::cout << "FAIL the display refuses the mode: " << result << '\n';
        return false;
    }
    return PrintMonitors();
}

}  // namespace

std::optional<bool> RunDisplayCommand(int argc, wchar_t** argv) {
    const std::wstring command = argc > 0 ? argv[0] : L"";
    if (command == L"monitors" && argc == 1) {
        return PrintMonitors();
    }
    if (command == L"display-mode" && argc == 2) {
        return SetDisplayMode(argv[1]);
    }
    // Tells a command line that matches neither command from one that ran and failed, which gives
    // false.
    return std::nullopt;
}

}  // namespace e2e
