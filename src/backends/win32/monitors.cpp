#include "backends/win32/monitors.h"

#include <setupapi.h>

#include <cwchar>
#include <string>
#include <vector>

#include "core/edid.h"
#include "core/screen_layout.h"

namespace ortelo::win32 {

namespace {

// The device interface class of monitors, as the display drivers register them.
constexpr GUID kMonitorInterface = {0xE6F07B5F, 0xEE97, 0x4A90, {0xB0, 0x76, 0x33, 0xF5, 0x7B, 0xF4, 0xEA, 0xA7}};

struct Found {
    HMONITOR handle;
    RECT pixels;
    bool primary;
    std::wstring device;  // the display's name, \\.\DISPLAY1
};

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

// The EDID in the registry key of the monitor device whose interface has that path.
std::vector<unsigned char> EdidOfInterface(HDEVINFO devices, const wchar_t* path) {
    SP_DEVICE_INTERFACE_DATA interfaceData{};
    interfaceData.cbSize = sizeof interfaceData;
    for (DWORD i = 0; SetupDiEnumDeviceInterfaces(devices, nullptr, &kMonitorInterface, i, &interfaceData); ++i) {
        DWORD needed = 0;
        SetupDiGetDeviceInterfaceDetailW(devices, &interfaceData, nullptr, 0, &needed, nullptr);
        if (needed < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) {
            continue;
        }
        std::vector<unsigned char> buffer(needed);
        auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
        detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
        SP_DEVINFO_DATA device{};
        device.cbSize = sizeof device;
        if (!SetupDiGetDeviceInterfaceDetailW(devices, &interfaceData, detail, needed, nullptr, &device) ||
            _wcsicmp(detail->DevicePath, path) != 0) {
            continue;
        }
        HKEY key = SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (key == INVALID_HANDLE_VALUE) {
            return {};
        }
        std::vector<unsigned char> edid = BinaryValue(key, L"EDID");
        RegCloseKey(key);
        return edid;
    }
    return {};
}

// The physical size the monitor of that display reports, 0 by 0 where it cannot be read.
PhysicalSize SizeOf(HDEVINFO devices, const std::wstring& display) {
    DISPLAY_DEVICEW monitor{};
    monitor.cb = sizeof monitor;
    if (devices == INVALID_HANDLE_VALUE ||
        !EnumDisplayDevicesW(display.c_str(), 0, &monitor, EDD_GET_DEVICE_INTERFACE_NAME)) {
        return {};
    }
    const std::vector<unsigned char> edid = EdidOfInterface(devices, monitor.DeviceID);
    return EdidPhysicalSize(edid.data(), edid.size());
}

}  // namespace

VirtualScreen ReadMonitors(Single twipsPerPixelX, Single twipsPerPixelY, UINT dpi) {
    std::vector<Found> found;
    EnumDisplayMonitors(nullptr, nullptr, Collect, reinterpret_cast<LPARAM>(&found));
    HDEVINFO devices =
        SetupDiGetClassDevsW(&kMonitorInterface, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    VirtualScreen screens;
    const double x = twipsPerPixelX;
    const double y = twipsPerPixelY;
    for (const Found& monitor : found) {
        const PhysicalSize size = SizeOf(devices, monitor.device);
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
    if (devices != INVALID_HANDLE_VALUE) {
        SetupDiDestroyDeviceInfoList(devices);
    }
    BoundMonitors(screens);
    return screens;
}

}  // namespace ortelo::win32
