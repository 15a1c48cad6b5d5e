#include "backends/win32/dpi.h"

#include "core/units.h"

namespace ortelo::win32 {

int PixelsAtDpi(Long twips, UINT dpi) {
    return ToLong(twips / static_cast<double>(ToSingle(kTwipsPerInch / dpi)));
}

SIZE OuterSizeAtDpi(HWND window, int clientWidth, int clientHeight, UINT dpi) {
    // Windows before 10 1607 have only the frame of the system's DPI.
    using AdjustForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpiFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT outer{0, 0, clientWidth, clientHeight};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    if (adjustForDpi == nullptr || !adjustForDpi(&outer, style, FALSE, exStyle, dpi)) {
        AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    }
    return {outer.right - outer.left, outer.bottom - outer.top};
}

}  // namespace ortelo::win32
