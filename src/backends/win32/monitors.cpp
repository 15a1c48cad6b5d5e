#include "backends/win32/monitors.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/edid.h"
#include "core/screen_layout.h"

namespace ortelo::win32 {

namespace {

struct Found {
    HMONITOR handle;
    RECT pixels;
    bool primary;
    std::wstring device;  // the display's name, \\.\DISPLAY1
};

// The list parameter is the address of ReadMonitors' vector, filled before EnumDisplayMonitors
// returns. A monitor whose info cannot be read is left out, and TRUE keeps the enumeration going.
BOOL CALLBACK Collect(HMONITOR monitor, HDC, RECT*, LPARAM list) {
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        reinterpret_cast<std::vector<Found>*>(list)->push_back(
            {monitor, info.rcMonitor, (info.dwFlags & MONITORINFOF_PRIMARY) != 0, info.szDevice});
    }
    return TRUE;
}

// The whole of a binary value, however long: an EDID with CTA-861 or DisplayID blocks runs past 256 bytes.
// The first query asks only for the size; a value that grew since asks again.
std::vector<unsigned char> BinaryValue(HKEY key, const wchar_t* name) {
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_BINARY) {
        return {};
    }
    std::vector<unsigned char> data;
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA) {
        data.resize(size);
        status = RegQueryValueExW(key, name, nullptr, &type, data.data(), &size);
    }
    if (status != ERROR_SUCCESS || type != REG_BINARY) {
        return {};
    }
    data.resize(size);
    return data;
}

// The registry key of the monitor device whose interface has that path, as \\?\DISPLAY#DEL40A3#5&2a&0&UID4353#{...}
// names the device DISPLAY\DEL40A3\5&2a&0&UID4353: its "Device Parameters" hold what the monitor reported.
// Read from the registry, which the program has at hand, the sizes cost no library of device setup at start.
std::wstring DeviceParametersKey(const std::wstring& interfacePath) {
    constexpr wchar_t kPrefix[] = L"\\\\?\\";
    std::wstring device =
        interfacePath.rfind(kPrefix, 0) == 0 ? interfacePath.substr(std::size(kPrefix) - 1) : interfacePath;
    device = device.substr(0, device.rfind(L'#'));
    std::replace(device.begin(), device.end(), L'#', L'\\');
    return L"SYSTEM\\CurrentControlSet\\Enum\\" + device + L"\\Device Parameters";
}

// The physical size the monitor of that display reports, 0 by 0 where it cannot be read.
PhysicalSize SizeOf(const std::wstring& display) {
    DISPLAY_DEVICEW monitor{};
    monitor.cb = sizeof monitor;
    if (!EnumDisplayDevicesW(display.c_str(), 0, &monitor, EDD_GET_DEVICE_INTERFACE_NAME)) {
        return {};
    }
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, DeviceParametersKey(monitor.DeviceID).c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        return {};
    }
    const std::vector<unsigned char> edid = BinaryValue(key, L"EDID");
    RegCloseKey(key);
    return EdidPhysicalSize(edid.data(), edid.size());
}

}  // namespace

VirtualScreen ReadMonitors(Single twipsPerPixelX, Single twipsPerPixelY, UINT dpi) {
    std::vector<Found> found;
    EnumDisplayMonitors(nullptr, nullptr, Collect, reinterpret_cast<LPARAM>(&found));
    VirtualScreen screens;
    const double x = twipsPerPixelX;
    const double y = twipsPerPixelY;
    for (const Found& monitor : found) {
        const PhysicalSize size = SizeOf(monitor.device);
        const RECT& r = monitor.pixels;
        const ScreenRect place{ToSingle(r.left * x), ToSingle(r.top * y), ToSingle((r.right - r.left) * x),
                               ToSingle((r.bottom - r.top) * y)};
        const Monitor described{place,
                                r.right - r.left,
                                r.bottom - r.top,
                                static_cast<Single>(dpi),
                                size.widthMillimetres,
                                size.heightMillimetres};
        if (monitor.primary) {
            screens.monitors.insert(screens.monitors.begin(), described);
        } else {
            screens.monitors.push_back(described);
        }
    }
    BoundMonitors(screens);
    return screens;
}

}  // namespace ortelo::win32
