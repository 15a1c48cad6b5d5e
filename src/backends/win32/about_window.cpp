// The About box: made each time it is loaded, its texts handed on by the core, shown modal, destroyed when
// unloaded.

#include "app/program.h"
#include "backends/win32/dpi.h"
#include "backends/win32/text.h"
#include "backends/win32/win32_platform.h"
#include "backends/win32/window_support.h"

namespace ortelo::win32 {

namespace {

struct AboutControl {
    const wchar_t* windowClass;
    DWORD style;
};

// The native control of a kind of the table; the core hands on the texts.
AboutControl AboutControlOf(ControlKind kind) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    switch (kind) {
        case ControlKind::Picture:
            return {L"STATIC", kChild | SS_ICON};
        case ControlKind::TextBox:
            return {L"EDIT", kChild | ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP};
        case ControlKind::Line:
            return {L"STATIC", kChild | SS_ETCHEDHORZ};
        case ControlKind::Button:
            return {L"BUTTON", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP};
        default:
            return {L"STATIC", kChild};
    }
}

// The window's default button, which takes the focus when the box comes up, as a dialog's does; the window
// itself where it has none.
HWND DefaultButtonOf(HWND window) {
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0) {
            return child;
        }
    }
    return window;
}

HFONT AboutFontOf(int controlId, const WindowFonts& fonts) {
    switch (controlId) {
        case kAboutLabel1:
            return fonts.Title();
        case kAboutText1:
            return fonts.Link();
        case kAboutCommand1:
            return fonts.Button();
        default:
            return fonts.Text();
    }
}

}  // namespace

bool Win32Platform::CreateAboutWindow() {
    aboutFonts_ = WindowFonts(dpi_);
    // Placed and given its texts by the mirror, before it shows.
    about_ = CreateWindowExW(kBoxExStyle, kAboutClass, L"", kBoxStyle, 0, 0, ToPixels(kForm7Width, twipsPerPixelX_),
                             ToPixels(kForm7Height, twipsPerPixelY_), dialog_ != nullptr ? dialog_ : owner_, nullptr,
                             instance_, this);
    if (about_ == nullptr) {
        return false;
    }
    for (const AboutControlLayout& control : kForm7Layout) {
        const AboutControl native = AboutControlOf(control.kind);
        const std::wstring caption = control.kind == ControlKind::Button ? Widen(kForm7OkCaption) : std::wstring();
        HWND child = CreateWindowExW(0, native.windowClass, caption.c_str(), native.style, 0, 0, 0, 0, about_,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance_, nullptr);
        if (child == nullptr) {
            return false;
        }
        if (control.kind == ControlKind::Picture) {
            SendMessageW(child, STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
        }
    }
    LayOutAbout();
    return true;
}

// Every control at its design place for the DPI of the box's fonts, in those fonts.
void Win32Platform::LayOutAbout() {
    const UINT dpi = aboutFonts_.Dpi();
    for (const AboutControlLayout& control : kForm7Layout) {
        HWND child = GetDlgItem(about_, control.id);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(FontOrDefault(AboutFontOf(control.id, aboutFonts_))),
                     FALSE);
        SetWindowPos(child, nullptr, PixelsAtDpi(control.left, dpi), PixelsAtDpi(control.top, dpi),
                     PixelsAtDpi(control.width, dpi), PixelsAtDpi(control.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RedrawWindow(about_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Win32Platform::RunModal(FormId form) {
    program_->MirrorWindows();
    HWND modal = WindowOf(form);
    if (modal == nullptr) {
        return;
    }
    // While it is up the program's other windows take no input.
    for (HWND other : {ruler_, dialog_, about_}) {
        if (other != nullptr && other != modal) {
            EnableWindow(other, FALSE);
        }
    }
    ::SetFocus(DefaultButtonOf(modal));
    MSG message;
    while (WindowOf(form) != nullptr && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(WindowOf(form), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));  // leave it for the outer loop
    }
    for (HWND other : {ruler_, dialog_, about_}) {
        if (other != nullptr) {
            EnableWindow(other, TRUE);
        }
    }
    program_->MirrorWindows();
}

LRESULT Win32Platform::OnAboutMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) {
                Dispatch([this] { program_->Activated(FormId::About); });
            }
            break;
        case WM_COMMAND:
            if (LOWORD(wParam) == kAboutCommand1 || LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                Dispatch([this] { program_->Clicked(FormId::About, kAboutCommand1); });
                return 0;
            }
            break;
        case WM_DPICHANGED:
            Rescale(about_, aboutFonts_, &Win32Platform::LayOutAbout, {kForm7Width, kForm7Height}, HIWORD(wParam),
                    *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            Dispatch([this] { program_->CloseRequested(FormId::About); });
            return 0;
        default:
            break;
    }
    return DefWindowProcW(about_, message, wParam, lParam);
}

}  // namespace ortelo::win32
