// The parameters dialog: its window and controls from the design table, the core's control state handed on
// into them, and the user's edits, keys and clicks back into the core.

#include <windows.h>

#include "app/program.h"
#include "backends/win32/dpi.h"
#include "backends/win32/late_libraries.h"
#include "backends/win32/text.h"
#include "backends/win32/win32_platform.h"
#include "backends/win32/window_support.h"
#include "dialog/form2.h"
#include "dialog/form2_layout.h"

namespace ortelo::win32 {

namespace {

bool IsText1(HWND control) {
    const int id = GetDlgCtrlID(control);
    return id >= kText1 && id < kText1 + kText1Count;
}

// An autosize label takes the size of its caption in its own font. A last letter that reaches past its
// advance (a negative C width) would lose its edge, so that overhang is counted too.
void FitLabel(HWND label) {
    const std::wstring caption = WindowText(label);
    SIZE size{};
    {
        const WindowDc dc(label);
        const Selection font(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
        GetTextExtentPoint32W(dc.get(), caption.c_str(), static_cast<int>(caption.size()), &size);
        ABC last{};
        if (!caption.empty() && GetCharABCWidthsW(dc.get(), caption.back(), caption.back(), &last) && last.abcC < 0) {
            size.cx -= last.abcC;
        }
    }
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool IsPress(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN;
}

// Whether a press moves the focus to the control it lands on: a left press on anything but a label or a
// frame, and a right one on a text field, whose context menu takes the focus. (An option that is not
// selected has no tab stop, yet a click gives it the focus.)
bool TakesFocusOnPress(const MSG& press) {
    if (IsWindowEnabled(press.hwnd) == FALSE) {
        return false;
    }
    if (press.message == WM_RBUTTONDOWN) {
        return IsNumberField(GetDlgCtrlID(press.hwnd));
    }
    return (SendMessageW(press.hwnd, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) == 0;
}

// A control's design place at a DPI. A place in the table is relative to the control's frame; the native
// child's is relative to the dialog.
RECT DesignRect(const ControlLayout& control, UINT dpi) {
    Long left = control.left;
    Long top = control.top;
    for (const ControlLayout& frame : kForm2Layout) {
        if (frame.id == control.parent) {
            left += frame.left;
            top += frame.top;
        }
    }
    const int x = PixelsAtDpi(left, dpi);
    const int y = PixelsAtDpi(top, dpi);
    return {x, y, x + PixelsAtDpi(control.width, dpi), y + PixelsAtDpi(control.height, dpi)};
}

struct NativeKind {
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
};

// The native control of a kind of the table. Options of one frame make one group: the first of each starts it.
NativeKind NativeKindOf(const ControlLayout& control, int previousParent) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    switch (control.kind) {
        case ControlKind::Frame:
            return {L"BUTTON", kChild | BS_GROUPBOX, 0};
        case ControlKind::Label:
        case ControlKind::Picture:  // the dialog has neither a picture nor a line
        case ControlKind::Line:
            return {L"STATIC", kChild, 0};
        case ControlKind::TextBox:
            return {L"EDIT", kChild | WS_TABSTOP | ES_AUTOHSCROLL | WS_GROUP, WS_EX_CLIENTEDGE};
        case ControlKind::Option:
            return {L"BUTTON",
                    kChild | WS_TABSTOP | BS_AUTORADIOBUTTON | (control.parent != previousParent ? WS_GROUP : 0), 0};
        case ControlKind::Button:
            return {L"BUTTON",
                    kChild | WS_TABSTOP | WS_GROUP | (control.id == kCommand2 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0};
    }
    return {L"STATIC", kChild, 0};
}

}  // namespace

DialogWindow::DialogWindow(Win32Platform& platform) : platform_(platform) {}

// A dialog with a control missing is not kept.
bool DialogWindow::Make(HWND owner) {
    fonts_ = WindowFonts(platform_.Dpi());
    lastFocus_ = nullptr;
    window_.reset(CreateWindowExW(kBoxExStyle, kDialogClass, Widen(kForm2Caption).c_str(), kBoxStyle, 0, 0,
                                  platform_.ToPixelsX(kForm2Width), platform_.ToPixelsY(kForm2Height), owner, nullptr,
                                  platform_.Instance(), this));
    if (window_ == nullptr) {
        return false;
    }
    if (!MakeControls()) {
        window_.reset();
        return false;
    }
    LayOut();
    SendMessageW(window_.get(), DM_SETDEFID, kCommand2, 0);
    return true;
}

bool DialogWindow::MakeControls() {
    int previousParent = -1;
    for (const ControlLayout& control : kForm2Layout) {
        const NativeKind native = NativeKindOf(control, previousParent);
        previousParent = control.kind == ControlKind::Option ? control.parent : -1;
        HWND child = CreateWindowExW(
            native.exStyle, native.windowClass, Widen(control.caption).c_str(), native.style, 0, 0, 0, 0, window_.get(),
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), platform_.Instance(), nullptr);
        if (child == nullptr) {
            return false;
        }
        if (control.id == kText2) {
            SendMessageW(child, EM_LIMITTEXT, kText2MaxLength, 0);
        }
        if (IsNumberField(control.id)) {
            late::SetWindowSubclass(child, FieldProc, static_cast<UINT_PTR>(control.id),
                                    reinterpret_cast<DWORD_PTR>(this));
        }
    }
    return true;
}

// Every control at its design place for the DPI of the dialog's fonts, in those fonts; a label as wide as the
// caption it shows in its font.
void DialogWindow::LayOut() {
    const UINT dpi = fonts_.Dpi();
    for (const ControlLayout& control : kForm2Layout) {
        HWND child = GetDlgItem(window_.get(), control.id);
        const HFONT font = control.kind == ControlKind::Button ? fonts_.Button() : fonts_.Text();
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(FontOrDefault(font)), FALSE);
        const RECT place = DesignRect(control, dpi);
        SetWindowPos(child, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (control.kind == ControlKind::Label) {
            FitLabel(child);
        }
    }
    RedrawWindow(window_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void DialogWindow::SetControlText(int controlId, std::string_view text) {
    HWND control = GetDlgItem(window_.get(), controlId);
    SetWindowTextW(control, Widen(text).c_str());
    if ((SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) != 0) {
        FitLabel(control);
    }
}

LRESULT CALLBACK
DialogWindow::FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self) noexcept {
    auto* dialog = reinterpret_cast<DialogWindow*>(self);
    if (message == WM_CHAR && !dialog->OnFieldChar(static_cast<int>(id), wParam)) {
        return 0;
    }
    return late::DefSubclassProc(field, message, wParam, lParam);
}

// The core's key filter sees every typed character first; false swallows it.
bool DialogWindow::OnFieldChar(int controlId, WPARAM& character) {
    Integer key = TypedKey(static_cast<unsigned>(character));
    platform_.Dispatch([&] { platform_.program().FieldKeyPress(controlId, key); });
    character = static_cast<WPARAM>(static_cast<unsigned short>(key));
    return key != 0;
}

// A field's text is checked when the focus is about to leave it for another control of the dialog, as a
// press, Tab or the dialog manager would move it; a malformed text keeps the focus where it is.
bool DialogWindow::MayLeaveField(HWND next) {
    HWND dialog = window_.get();
    HWND field = GetFocus();
    if (field == nullptr || field == next || GetParent(field) != dialog || !IsText1(field) || next == nullptr ||
        GetParent(next) != dialog) {
        return true;
    }
    bool keep = false;
    platform_.Dispatch([&] { platform_.program().FieldLeaving(GetDlgCtrlID(field), keep); });
    if (keep) {
        ::SetFocus(field);
    }
    return !keep;
}

// A press that would take the focus from a malformed field never reaches its control: the control would
// take the capture after the warning had eaten the release, and keep it.
bool DialogWindow::MayReach(const MSG& message) {
    // Every message of the program passes here, the ruler's pointer moves too: the cheap test comes first.
    if (!IsPress(message.message) || message.hwnd == window_.get() || !IsChild(window_.get(), message.hwnd) ||
        !TakesFocusOnPress(message)) {
        return true;
    }
    return MayLeaveField(message.hwnd);
}

bool DialogWindow::TakesMessage(MSG& message) {
    if (window_ != nullptr && !MayReach(message)) {
        return true;
    }
    // The check of a field may have ended the dialog.
    return window_ != nullptr && IsDialogMessageW(window_.get(), &message) != FALSE;
}

// The dialog manager gives the default look to a push button that the keyboard brings the focus to, and back
// to `Command2` when the focus goes on by the keyboard; a click into a field or on an option gives it back too.
void DialogWindow::ShowApplyAsDefault() {
    HWND apply = GetDlgItem(window_.get(), kCommand2);
    if ((SendMessageW(apply, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) == 0) {
        SendMessageW(window_.get(), DM_SETDEFID, kCommand2, 0);
    }
}

// An edit of a field, a click on a button or an option, passed on to the core.
void DialogWindow::OnCommand(int id, int code, HWND control) {
    Program& program = platform_.program();
    if (code == EN_SETFOCUS || (code == BN_CLICKED && (IsOption1(id) || IsOption2(id)))) {
        ShowApplyAsDefault();
    }
    if (code == EN_CHANGE && IsNumberField(id)) {
        const std::string typed = Narrow(WindowText(control));
        platform_.Dispatch([&] { program.FieldEdited(id, typed); });
    } else if (code == BN_CLICKED) {
        // Enter and Esc, as the dialog manager reports them, are the Apply and OK buttons.
        const int button = id == IDOK ? kCommand2 : id == IDCANCEL ? kCommand1 : id;
        platform_.Dispatch([&] { program.Clicked(FormId::Dialog, button); });
    }
}

LRESULT DialogWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND dialog = window_.get();
    switch (message) {
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_NEXTDLGCTL: {
            // Tab and Shift+Tab, or the dialog manager naming the control itself.
            HWND next = lParam != 0 ? reinterpret_cast<HWND>(wParam)
                                    : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0 ? TRUE : FALSE);
            if (!MayLeaveField(next)) {
                return 0;
            }
            break;
        }
        case WM_ACTIVATE:
            // As a dialog does: the control that had the focus gets it back when the window is active again.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus != nullptr && GetParent(focus) == dialog) {
                    lastFocus_ = focus;
                }
            } else if (lastFocus_ != nullptr) {
                ::SetFocus(lastFocus_);
                return 0;
            }
            break;
        case WM_DPICHANGED:
            Rescale(
                dialog, fonts_, [this] { LayOut(); }, {kForm2Width, kForm2Height}, HIWORD(wParam),
                *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            platform_.Dispatch([this] { platform_.program().CloseRequested(FormId::Dialog); });
            return 0;
        default:
            break;
    }
    return DefDlgProcW(dialog, message, wParam, lParam);
}

}  // namespace ortelo::win32
