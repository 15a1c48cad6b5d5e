// The parameters dialog: its window and controls from the design table, the core's control state handed on
// into them, and the user's edits, keys and clicks back into the core.

#include <windows.h>

#include "app/program.h"
#include "backends/win32/dpi.h"
#include "backends/win32/late_libraries.h"
#include "backends/win32/text.h"
#include "backends/win32/win32_platform.h"
#include "backends/win32/window_support.h"
#include "dialog/form2_layout.h"

namespace ortelo::win32 {

namespace {

bool IsText1(HWND control) {
    const int id = GetDlgCtrlID(control);
    return id >= kText1 && id < kText1 + 5;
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

bool Win32Platform::CreateDialogWindow() {
    dialogFonts_ = WindowFonts(dpi_);
    dialog_ = CreateWindowExW(kBoxExStyle, kDialogClass, Widen(kForm2Caption).c_str(), kBoxStyle, 0, 0,
                              ToPixels(kForm2Width, twipsPerPixelX_), ToPixels(kForm2Height, twipsPerPixelY_), owner_,
                              nullptr, instance_, this);
    if (dialog_ == nullptr) {
        return false;
    }
    int previousParent = -1;
    for (const ControlLayout& control : kForm2Layout) {
        const NativeKind native = NativeKindOf(control, previousParent);
        previousParent = control.kind == ControlKind::Option ? control.parent : -1;
        HWND child =
            CreateWindowExW(native.exStyle, native.windowClass, Widen(control.caption).c_str(), native.style, 0, 0, 0,
                            0, dialog_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance_, nullptr);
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
    LayOutDialog();
    SendMessageW(dialog_, DM_SETDEFID, kCommand2, 0);
    return true;
}

// Every control at its design place for the DPI of the dialog's fonts, in those fonts; a label as wide as the
// caption it shows in its font.
void Win32Platform::LayOutDialog() {
    const UINT dpi = dialogFonts_.Dpi();
    for (const ControlLayout& control : kForm2Layout) {
        HWND child = GetDlgItem(dialog_, control.id);
        const HFONT font = control.kind == ControlKind::Button ? dialogFonts_.Button() : dialogFonts_.Text();
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(FontOrDefault(font)), FALSE);
        const RECT place = DesignRect(control, dpi);
        SetWindowPos(child, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (control.kind == ControlKind::Label) {
            FitLabel(child);
        }
    }
    RedrawWindow(dialog_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Win32Platform::SetControlText(FormId form, int controlId, std::string_view text) {
    HWND control = GetDlgItem(WindowOf(form), controlId);
    SetWindowTextW(control, Widen(text).c_str());
    if (form == FormId::Dialog && (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) != 0) {
        FitLabel(control);
    }
}

// Checking a radio button walks its whole group, so one whose state is right is left alone.
void Win32Platform::SetControlChecked(FormId form, int controlId, bool checked) {
    HWND parent = WindowOf(form);
    if ((IsDlgButtonChecked(parent, controlId) == BST_CHECKED) != checked) {
        CheckDlgButton(parent, controlId, checked ? BST_CHECKED : BST_UNCHECKED);
    }
}

void Win32Platform::SetControlEnabled(FormId form, int controlId, bool enabled) {
    EnableWindow(GetDlgItem(WindowOf(form), controlId), enabled ? TRUE : FALSE);
}

LRESULT CALLBACK
Win32Platform::FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self) noexcept {
    auto* platform = reinterpret_cast<Win32Platform*>(self);
    if (message == WM_CHAR && !platform->OnFieldChar(static_cast<int>(id), wParam)) {
        return 0;
    }
    return late::DefSubclassProc(field, message, wParam, lParam);
}

// The core's key filter sees every typed character first; false swallows it.
bool Win32Platform::OnFieldChar(int controlId, WPARAM& character) {
    Integer key = TypedKey(static_cast<unsigned>(character));
    Dispatch([&] { program_->FieldKeyPress(controlId, key); });
    character = static_cast<WPARAM>(static_cast<unsigned short>(key));
    return key != 0;
}

// A field's text is checked when the focus is about to leave it for another control of the dialog, as a
// press, Tab or the dialog manager would move it; a malformed text keeps the focus where it is.
bool Win32Platform::MayLeaveField(HWND next) {
    HWND field = GetFocus();
    if (field == nullptr || field == next || GetParent(field) != dialog_ || !IsText1(field) || next == nullptr ||
        GetParent(next) != dialog_) {
        return true;
    }
    bool keep = false;
    Dispatch([&] { program_->FieldLeaving(GetDlgCtrlID(field), keep); });
    if (keep) {
        ::SetFocus(field);
    }
    return !keep;
}

// A press that would take the focus from a malformed field never reaches its control: the control would
// take the capture after the warning had eaten the release, and keep it.
bool Win32Platform::MayReach(const MSG& message) {
    // Every message of the program passes here, the ruler's pointer moves too: the cheap test comes first.
    if (!IsPress(message.message) || message.hwnd == dialog_ || !IsChild(dialog_, message.hwnd) ||
        !TakesFocusOnPress(message)) {
        return true;
    }
    return MayLeaveField(message.hwnd);
}

// The dialog manager gives the default look to a push button that the keyboard brings the focus to, and back
// to `Command2` when the focus goes on by the keyboard; a click into a field or on an option gives it back too.
void Win32Platform::ShowApplyAsDefault() {
    HWND apply = GetDlgItem(dialog_, kCommand2);
    if ((SendMessageW(apply, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) == 0) {
        SendMessageW(dialog_, DM_SETDEFID, kCommand2, 0);
    }
}

// An edit of a field, a click on a button or an option, passed on to the core.
void Win32Platform::OnDialogCommand(int id, int code, HWND control) {
    if (code == EN_SETFOCUS || (code == BN_CLICKED && (IsOption1(id) || IsOption2(id)))) {
        ShowApplyAsDefault();
    }
    if (code == EN_CHANGE && IsNumberField(id)) {
        const std::string typed = Narrow(WindowText(control));
        Dispatch([&] { program_->FieldEdited(id, typed); });
    } else if (code == BN_CLICKED) {
        // Enter and Esc, as the dialog manager reports them, are the Apply and OK buttons.
        const int button = id == IDOK ? kCommand2 : id == IDCANCEL ? kCommand1 : id;
        Dispatch([&] { program_->Clicked(FormId::Dialog, button); });
    }
}

LRESULT Win32Platform::OnDialogMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnDialogCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_NEXTDLGCTL: {
            // Tab and Shift+Tab, or the dialog manager naming the control itself.
            HWND next = lParam != 0 ? reinterpret_cast<HWND>(wParam)
                                    : GetNextDlgTabItem(dialog_, GetFocus(), wParam != 0 ? TRUE : FALSE);
            if (!MayLeaveField(next)) {
                return 0;
            }
            break;
        }
        case WM_ACTIVATE:
            // As a dialog does: the control that had the focus gets it back when the window is active again.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus != nullptr && GetParent(focus) == dialog_) {
                    dialogFocus_ = focus;
                }
            } else if (dialogFocus_ != nullptr) {
                ::SetFocus(dialogFocus_);
                return 0;
            }
            break;
        case WM_DPICHANGED:
            Rescale(dialog_, dialogFonts_, &Win32Platform::LayOutDialog, {kForm2Width, kForm2Height}, HIWORD(wParam),
                    *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            Dispatch([this] { program_->CloseRequested(FormId::Dialog); });
            return 0;
        default:
            break;
    }
    return DefDlgProcW(dialog_, message, wParam, lParam);
}

}  // namespace ortelo::win32
