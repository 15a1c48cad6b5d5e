// The About box: made from the core's texts each time it is loaded, shown modal, destroyed when unloaded.

#include "app/program.h"
#include "backends/win32/text.h"
#include "backends/win32/win32_platform.h"
#include "backends/win32/window_support.h"

namespace ortelo::win32 {

namespace {

struct AboutFonts {
    HFONT text;
    HFONT title;
    HFONT link;
    HFONT button;
};

struct AboutControl {
    const wchar_t* windowClass;
    DWORD style;
    std::string text;
    HFONT font;
};

// What the control of the table with this id shows, in which native control and font.
AboutControl AboutControlOf(int id, const Form7& about, const AboutFonts& fonts) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    switch (id) {
        case kAboutPicture1:
            return {L"STATIC", kChild | SS_ICON, {}, fonts.text};
        case kAboutLabel1:
            return {L"STATIC", kChild, about.Label1.caption, fonts.title};
        case kAboutLabel2:
            return {L"STATIC", kChild, about.Label2.caption, fonts.text};
        case kAboutLabel3:
            return {L"STATIC", kChild, about.Label3.caption, fonts.text};
        case kAboutLabel4:
            return {L"STATIC", kChild, about.Label4.caption, fonts.text};
        case kAboutText1:
            return {L"EDIT", kChild | ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP, about.Text1.Text(), fonts.link};
        case kAboutLine1:
            return {L"STATIC", kChild | SS_ETCHEDHORZ, {}, fonts.text};
        default:
            return {L"BUTTON", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, kForm7OkCaption, fonts.button};
    }
}

}  // namespace

bool Win32Platform::CreateAboutWindow() {
    const Form7& about = program_->form7;
    const auto px = [this](Long twips) { return ToPixels(twips, twipsPerPixelX_); };
    about_ = CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_CONTROLPARENT, kAboutClass,
                             Widen(about.caption).c_str(), WS_POPUP | WS_CAPTION,
                             ToPixels(about.window.left, twipsPerPixelX_), ToPixels(about.window.top, twipsPerPixelY_),
                             px(kForm7Width), ToPixels(kForm7Height, twipsPerPixelY_),
                             dialog_ != nullptr ? dialog_ : owner_, nullptr, instance_, this);
    if (about_ == nullptr) {
        return false;
    }
    const AboutFonts fonts{dialogFont_.get(), titleFont_.get(), linkFont_.get(), buttonFont_.get()};
    for (const AboutControlLayout& control : kForm7Layout) {
        const AboutControl native = AboutControlOf(control.id, about, fonts);
        HWND child = CreateWindowExW(0, native.windowClass, Widen(native.text).c_str(), native.style, px(control.left),
                                     ToPixels(control.top, twipsPerPixelY_), px(control.width),
                                     ToPixels(control.height, twipsPerPixelY_), about_,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance_, nullptr);
        if (child == nullptr) {
            return false;
        }
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(FontOrDefault(native.font)), FALSE);
        if (control.id == kAboutPicture1) {
            SendMessageW(child, STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
        }
    }
    return true;
}

void Win32Platform::RunModal(FormId form) {
    Sync();
    HWND modal = WindowOf(form);
    if (modal == nullptr) {
        return;
    }
    // While it is up the program's other windows take no input.
    for (HWND other : {ruler_, dialog_}) {
        if (other != nullptr) {
            EnableWindow(other, FALSE);
        }
    }
    ::SetFocus(GetDlgItem(modal, kAboutCommand1));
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
    for (HWND other : {ruler_, dialog_}) {
        if (other != nullptr) {
            EnableWindow(other, TRUE);
        }
    }
    Sync();
}

LRESULT Win32Platform::OnAboutMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    Form7& about = program_->form7;
    switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) {
                Dispatch([&about] { about.Form_Activate(); });
            }
            break;
        case WM_COMMAND:
            if (LOWORD(wParam) == kAboutCommand1 || LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                Dispatch([&about] { about.Command1_Click(); });
                return 0;
            }
            break;
        case WM_CLOSE:
            Dispatch([this] { program_->Unload(FormId::About); });
            return 0;
        default:
            break;
    }
    return DefWindowProcW(about_, message, wParam, lParam);
}

}  // namespace ortelo::win32
