#pragma once
// Small pieces every window procedure of the backend shares.

#include <windows.h>

#include "backends/win32/handles.h"
#include "core/input.h"

namespace ortelo::win32 {

constexpr wchar_t kRulerClass[] = L"OrteloRuler";
constexpr wchar_t kDialogClass[] = L"OrteloParams";
constexpr wchar_t kAboutClass[] = L"OrteloAbout";
constexpr wchar_t kOwnerClass[] = L"OrteloOwner";

// The dialog and the About box: a title bar and a fixed dialog frame, no buttons in it, kept topmost.
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION;
constexpr DWORD kBoxExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT | WS_EX_TOPMOST;

// The icon's notifications come on a message of their own, so no real press on the ruler is taken for one.
constexpr UINT kTrayMessage = WM_APP + 1;

// The object a window was created for, stored with the window at its creation.
template <typename Self>
Self* SelfOf(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Self*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        return self;
    }
    return reinterpret_cast<Self*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The window procedure of a class of ours: it finds the object the window was made for and hands it the
// message once the object holds the window (not yet while it is being made) and while the program runs; before,
// and after, the window answers as a plain one.
template <typename Window>
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    Window* self = SelfOf<Window>(window, message, lParam);
    if (self == nullptr || self->Handle() != window || !self->Platform().Running()) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->OnMessage(message, wParam, lParam);
}

// The modifiers held, in the core's shift masks.
inline short ModifiersNow() {
    return static_cast<short>((GetKeyState(VK_SHIFT) < 0 ? kShiftMask : 0) |
                              (GetKeyState(VK_CONTROL) < 0 ? kCtrlMask : 0) |
                              (GetKeyState(VK_MENU) < 0 ? kAltMask : 0));
}

// A font of the given size in hundredths of a point at the given DPI.
inline Font MakeFont(int centiPoints, UINT dpi, int weight, bool underline, BYTE charset, const wchar_t* face) {
    return Font(CreateFontW(-MulDiv(centiPoints, static_cast<int>(dpi), 7200), 0, 0, 0, weight, FALSE,
                            underline ? TRUE : FALSE, FALSE, charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face));
}

// The font to give a control or a DC: ours, or the system's own where ours could not be made.
inline HGDIOBJ FontOrDefault(HFONT font) {
    return font != nullptr ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT);
}

}  // namespace ortelo::win32
