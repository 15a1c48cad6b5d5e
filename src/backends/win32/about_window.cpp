// The About box: made each time it is loaded, its texts handed on by the core, shown modal (RunModal),
// destroyed when unloaded.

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
    // The children are visible from the start, yet appear only once the hidden box itself is
    // shown.
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    switch (kind) {
        case ControlKind::Picture:
            return {L"STATIC", kChild | SS_ICON};
        case ControlKind::TextBox:
            // Read-only still lets the user select and copy the text, which a STATIC control would
            // not.
            return {L"EDIT", kChild | ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP};
        case ControlKind::Line:
            return {L"STATIC", kChild | SS_ETCHEDHORZ};
        case ControlKind::Button:
            return {L"BUTTON", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP};
        default:
            return {L"STATIC", kChild};
    }
}

// Chosen by id and not by kind, so that two labels can differ: kAboutLabel1 gets the title font,
// any other label the plain one.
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

AboutWindow::AboutWindow(Win32Platform& platform) : platform_(platform) {}

// Placed and given its texts by the mirror, before it shows. A box with a control missing is not kept.
bool AboutWindow::Make(HWND owner) {
    // The fonts come first because LayOut takes its DPI from them.
    fonts_ = WindowFonts(platform_.Dpi());
    window_.reset(CreateWindowExW(kBoxExStyle, kAboutClass, L"", kBoxStyle, 0, 0, platform_.ToPixelsX(kForm7Width),
                                  platform_.ToPixelsY(kForm7Height), owner, nullptr, platform_.Instance(), this));
    if (window_ == nullptr) {
        return false;
    }
    // Destroying the box also destroys the controls made before the one that failed.
    if (!MakeControls()) {
        window_.reset();
        return false;
    }
    LayOut();
    return true;
}

bool AboutWindow::MakeControls() {
    for (const AboutControlLayout& control : kForm7Layout) {
        const AboutControl native = AboutControlOf(control.kind);
        // Only the button gets its caption here; the other controls start empty.
        const std::wstring caption = control.kind == ControlKind::Button ? Widen(kForm7OkCaption) : std::wstring();
        // For a child window the menu parameter carries its id, by which LayOut finds it again and
        // WM_COMMAND names it. Place and size stay zero until LayOut.
        HWND child =
            CreateWindowExW(0, native.windowClass, caption.c_str(), native.style, 0, 0, 0, 0, window_.get(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), platform_.Instance(), nullptr);
        if (child == nullptr) {
            return false;
        }
        if (control.kind == ControlKind::Picture) {
            // The static control only shows the icon and does not free it.
            SendMessageW(child, STM_SETICON, reinterpret_cast<WPARAM>(platform_.Icon()), 0);
        }
    }
    return true;
}

// Every control at its design place for the DPI of the box's fonts, in those fonts.
void AboutWindow::LayOut() {
    // Make and a change of DPI both come through here, so the DPI is that of the current fonts and
    // not one kept apart, which could disagree with them.
    const UINT dpi = fonts_.Dpi();
    for (const AboutControlLayout& control : kForm7Layout) {
        HWND child = GetDlgItem(window_.get(), control.id);
        // FALSE leaves out a redraw for each control; the one RedrawWindow at the end covers the
        // box and all its children.
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(FontOrDefault(AboutFontOf(control.id, fonts_))),
                     FALSE);
        SetWindowPos(child, nullptr, PixelsAtDpi(control.left, dpi), PixelsAtDpi(control.top, dpi),
                     PixelsAtDpi(control.width, dpi), PixelsAtDpi(control.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RedrawWindow(window_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Clicks and close requests go to the core through Dispatch, which decides what becomes of the
// box. A case that returns 0 is finished; one that breaks still gets the system's default
// handling.
LRESULT AboutWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = window_.get();
    Program& program = platform_.program();
    switch (message) {
        case WM_ACTIVATE:
            // Only the low word tells the activation state, the high word being the minimized
            // flag. Activation by a click counts like any other.
            if (LOWORD(wParam) != WA_INACTIVE) {
                platform_.Dispatch([&program] { program.Activated(FormId::About); });
            }
            break;
        case WM_COMMAND:
            // IDOK and IDCANCEL are what the dialog manager sends for Enter and Esc, so both keys
            // act as a click on the one button.
            if (LOWORD(wParam) == kAboutCommand1 || LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                platform_.Dispatch([&program] { program.Clicked(FormId::About, kAboutCommand1); });
                return 0;
            }
            break;
        case WM_DPICHANGED:
            // The high word of wParam is the new DPI and lParam points to the rectangle the system
            // suggests for the window.
            Rescale(
                window, fonts_, [this] { LayOut(); }, {kForm7Width, kForm7Height}, HIWORD(wParam),
                *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            // Returning 0 keeps DefWindowProcW from destroying the window itself, while window_
            // still owns it.
            platform_.Dispatch([&program] { program.CloseRequested(FormId::About); });
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace ortelo::win32
