/*
 * Finds a window's DPI, turns twips into pixels for it, and corrects a window's outer size to fit
 * a wanted client area.
 */
#include "backends/win32/dpi.h"

#include "backends/win32/handles.h"
#include "core/units.h"

namespace ortelo::win32 {

UINT DpiOf(HWND window) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    // Looked up once at run time, because an older Windows lacks the function and a direct import
    // would keep the program from starting.
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow != nullptr && window != nullptr) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi != 0) {
            return dpi;
        }
    }
    const WindowDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

int PixelsAtDpi(Long twips, UINT dpi) {
    // Twips per pixel is rounded to Single before the division. At 144 DPI it is 1440 / 144 = 10,
    // so 300 twips give 30 pixels.
    return ToLong(twips / static_cast<double>(ToSingle(kTwipsPerInch / dpi)));
}

// The frame is measured, not foretold: after a DPI change it may be drawn for either DPI.
void SetClientSize(HWND window, int width, int height) {
    // The second pass measures again in case resizing changed the frame. An outer width of 316
    // around a client width of 300 becomes 416 when 400 is wanted.
    for (int tries = 0; tries < 2; ++tries) {
        RECT outer{};
        RECT client{};
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        if (client.right == width && client.bottom == height) {
            return;
        }
        SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + width - client.right,
                     outer.bottom - outer.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace ortelo::win32
