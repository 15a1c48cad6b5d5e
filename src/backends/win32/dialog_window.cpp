// The parameters dialog: its window and controls from the design table, the mirroring of the core's
// control state into them, and the user's edits, keys and clicks back into the core.

#include <windows.h>

#include <commctrl.h>

#include "app/program.h"
#include "backends/win32/text.h"
#include "backends/win32/win32_platform.h"
#include "backends/win32/window_support.h"
#include "dialog/form2_layout.h"

namespace ortelo::win32 {

namespace {

bool IsNumberField(int id) {
    return (id >= kText1 && id < kText1 + 5) || id == kText2;
}

// A place in the table is relative to the control's frame; the native child's is relative to the dialog.
POINT DialogPlaceOf(const ControlLayout& control) {
    Long left = control.left;
    Long top = control.top;
    for (const ControlLayout& frame : kForm2Layout) {
        if (frame.id == control.parent) {
            left += frame.left;
            top += frame.top;
        }
    }
    return {left, top};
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
    dialog_ = CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT | WS_EX_TOPMOST, kDialogClass,
                              Widen(kForm2Caption).c_str(), WS_POPUP | WS_CAPTION, 0, 0,
                              ToPixels(kForm2Width, twipsPerPixelX_), ToPixels(kForm2Height, twipsPerPixelY_), owner_,
                              nullptr, instance_, this);
    if (dialog_ == nullptr) {
        return false;
    }
    const WindowDc measure(dialog_);
    const Selection measureFont(measure.get(), FontOrDefault(dialogFont_.get()));
    int previousParent = -1;
    for (const ControlLayout& control : kForm2Layout) {
        const NativeKind native = NativeKindOf(control, previousParent);
        previousParent = control.kind == ControlKind::Option ? control.parent : -1;
        const std::wstring caption = Widen(control.caption);
        int width = ToPixels(control.width, twipsPerPixelX_);
        if (control.kind == ControlKind::Label) {
            SIZE size{};
            GetTextExtentPoint32W(measure.get(), caption.c_str(), static_cast<int>(caption.size()), &size);
            width = size.cx;
        }
        const POINT place = DialogPlaceOf(control);
        HWND child = CreateWindowExW(native.exStyle, native.windowClass, caption.c_str(), native.style,
                                     ToPixels(place.x, twipsPerPixelX_), ToPixels(place.y, twipsPerPixelY_), width,
                                     ToPixels(control.height, twipsPerPixelY_), dialog_,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance_, nullptr);
        if (child == nullptr) {
            return false;
        }
        HFONT font = control.kind == ControlKind::Button ? buttonFont_.get() : dialogFont_.get();
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(FontOrDefault(font)), FALSE);
        if (control.id == kText2) {
            SendMessageW(child, EM_LIMITTEXT, kText2MaxLength, 0);
        }
        if (IsNumberField(control.id)) {
            SetWindowSubclass(child, FieldProc, static_cast<UINT_PTR>(control.id), reinterpret_cast<DWORD_PTR>(this));
        }
    }
    return true;
}

void Win32Platform::SyncDialog() {
    Form2& dialog = program_->form2;
    SyncWindow(dialog_, dialog.window, dialogMirror_);
    for (std::size_t i = 0; i < 5; ++i) {
        const int index = static_cast<int>(i);
        SyncText(dialog_, kText1 + index, dialog.Text1[i].Text());
        SyncText(dialog_, kLabel2 + index, dialog.Label2[i].caption);
        HWND field = GetDlgItem(dialog_, kText1 + index);
        if ((IsWindowEnabled(field) != FALSE) != dialog.Text1[i].enabled) {
            EnableWindow(field, dialog.Text1[i].enabled ? TRUE : FALSE);
        }
    }
    SyncText(dialog_, kText2, dialog.Text2.Text());
    for (std::size_t i = 0; i < dialog.Option1.size(); ++i) {
        SyncCheck(kOption1 + static_cast<int>(i), dialog.Option1[i].value);
    }
    for (std::size_t i = 0; i < dialog.Option2.size(); ++i) {
        SyncCheck(kOption2 + static_cast<int>(i), dialog.Option2[i].value);
    }
}

// Checking a radio button walks its whole group, so one whose state is right is left alone: this runs at
// every pointer move.
void Win32Platform::SyncCheck(int controlId, bool checked) {
    if ((IsDlgButtonChecked(dialog_, controlId) == BST_CHECKED) != checked) {
        CheckDlgButton(dialog_, controlId, checked ? BST_CHECKED : BST_UNCHECKED);
    }
}

LRESULT CALLBACK
Win32Platform::FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self) noexcept {
    auto* platform = reinterpret_cast<Win32Platform*>(self);
    if (message == WM_CHAR && !platform->OnFieldChar(static_cast<int>(id), wParam)) {
        return 0;
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

// The core's key filter sees every typed character first; false swallows it.
bool Win32Platform::OnFieldChar(int controlId, WPARAM& character) {
    Form2& dialog = program_->form2;
    Integer key = character > 0x7FFF ? Integer{0x7FFF} : static_cast<Integer>(character);
    Dispatch([&] {
        if (controlId == kText2) {
            dialog.Text2_KeyPress(key);
        } else {
            dialog.Text1_KeyPress(controlId - kText1, key);
        }
    });
    character = static_cast<WPARAM>(static_cast<unsigned short>(key));
    return key != 0;
}

// A field's text is checked when the focus moves to another control of the dialog; a malformed one keeps it.
void Win32Platform::OnFieldLosingFocus(int controlId) {
    HWND next = GetFocus();
    if (validating_ || next == nullptr || GetParent(next) != dialog_) {
        return;
    }
    validating_ = true;
    bool keep = false;
    Dispatch([&] { program_->form2.Text1_Validate(controlId - kText1, keep); });
    if (keep) {
        ::SetFocus(GetDlgItem(dialog_, controlId));
    }
    validating_ = false;
}

LRESULT Win32Platform::OnDialogMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    Form2& dialog = program_->form2;
    switch (message) {
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            const int code = HIWORD(wParam);
            if (syncing_) {
                return 0;
            }
            if (code == EN_CHANGE && IsNumberField(id)) {
                wchar_t text[256];
                GetDlgItemTextW(dialog_, id, text, 256);
                std::string typed = Narrow(text);
                mirroredTexts_[id] = typed;
                TextBox& field = id == kText2 ? dialog.Text2 : dialog.Text1[static_cast<std::size_t>(id - kText1)];
                Dispatch([&field, &typed] { field.SetText(typed); });
            } else if (code == EN_KILLFOCUS && id >= kText1 && id < kText1 + 5) {
                OnFieldLosingFocus(id);
            } else if (code == BN_CLICKED && (id == kCommand2 || id == IDOK)) {
                Dispatch([&dialog] { dialog.Command2_Click(); });
            } else if (code == BN_CLICKED && (id == kCommand1 || id == IDCANCEL)) {
                Dispatch([&dialog] { dialog.Command1_Click(); });
            } else if (code == BN_CLICKED && id >= kOption1 && id < kOption1 + 6) {
                Dispatch([&dialog, id] { dialog.SelectOption1(id - kOption1); });
            } else if (code == BN_CLICKED && id >= kOption2 && id < kOption2 + 2) {
                Dispatch([&dialog, id] { dialog.SelectOption2(id - kOption2); });
            }
            return 0;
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
        case WM_CLOSE:
            Dispatch([this] { program_->Unload(FormId::Dialog); });
            return 0;
        default:
            break;
    }
    return DefWindowProcW(dialog_, message, wParam, lParam);
}

}  // namespace ortelo::win32
