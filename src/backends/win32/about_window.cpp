// The About box: made from the core's texts each time it is loaded, shown modal, destroyed when unloaded.

#include "app/program.h"
#include "backends/win32/text.h"
#include "backends/win32/win32_platform.h"
#include "backends/win32/window_support.h"

namespace ortelo::win32 {

void Win32Platform::CreateAboutWindow() {
    const Form7& about = program_->form7;
    const auto px = [this](Long twips) { return ToPixels(twips, twipsPerPixelX_); };
    about_ = CreateWindowExW(kBoxExStyle, kAboutClass, Widen(about.caption).c_str(), kBoxStyle,
                             ToPixels(about.window.left, twipsPerPixelX_), ToPixels(about.window.top, twipsPerPixelY_),
                             px(kForm7Width), ToPixels(kForm7Height, twipsPerPixelY_),
                             dialog_ != nullptr ? dialog_ : owner_, nullptr, instance_, this);
    for (const AboutControlLayout& control : kForm7Layout) {
        const wchar_t* windowClass = L"STATIC";
        std::string text;
        DWORD style = WS_CHILD | WS_VISIBLE;
        HFONT font = dialogFont_;
        switch (control.id) {
            case kAboutPicture1:
                style |= SS_ICON;
                break;
            case kAboutLabel1:
                text = about.Label1.caption;
                font = titleFont_;
                break;
            case kAboutLabel2:
                text = about.Label2.caption;
                break;
            case kAboutLabel3:
                text = about.Label3.caption;
                break;
            case kAboutLabel4:
                text = about.Label4.caption;
                break;
            case kAboutText1:
                windowClass = L"EDIT";
                text = about.Text1.Text();
                style |= ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP;
                font = linkFont_;
                break;
            case kAboutLine1:
                style |= SS_ETCHEDHORZ;
                break;
            default:
                windowClass = L"BUTTON";
                text = kForm7OkCaption;
                style |= BS_DEFPUSHBUTTON | WS_TABSTOP;
                font = buttonFont_;
                break;
        }
        HWND child = CreateWindowExW(0, windowClass, Widen(text).c_str(), style, px(control.left),
                                     ToPixels(control.top, twipsPerPixelY_), px(control.width),
                                     ToPixels(control.height, twipsPerPixelY_), about_,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance_, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (control.id == kAboutPicture1) {
            SendMessageW(child, STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
        }
    }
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
