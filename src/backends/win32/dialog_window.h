#pragma once
// The parameters dialog: its window and controls from the design table, the core's control state handed on
// into them, and the user's edits, keys and clicks back into the core.

#include <windows.h>

#include <string_view>

#include "backends/win32/handles.h"
#include "backends/win32/window_fonts.h"

namespace ortelo::win32 {

class Win32Platform;

class DialogWindow {
  public:
    explicit DialogWindow(Win32Platform& platform);

    // Hidden, owned by `owner`; false when the system would not make it or one of its controls.
    bool Make(HWND owner);
    void Discard() { window_.reset(); }
    HWND Handle() const { return window_.get(); }

    // A label takes the size of its new caption.
    void SetControlText(int controlId, std::string_view text);
    // The dialog's share of the message loop: a press that may not reach its control, and the dialog manager's
    // keys. True when the message goes no further.
    bool TakesMessage(MSG& message);

    Win32Platform& Platform() const { return platform_; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static LRESULT CALLBACK
    FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self) noexcept;
    bool MakeControls();
    void LayOut();
    void OnCommand(int controlId, int code, HWND control);
    bool OnFieldChar(int controlId, WPARAM& character);
    bool MayReach(const MSG& message);
    bool MayLeaveField(HWND next);
    void ShowApplyAsDefault();

    Win32Platform& platform_;
    WindowFonts fonts_;
    HWND lastFocus_ = nullptr;  // the control that had the focus when the dialog was last deactivated
    OwnedWindow window_;
};

}  // namespace ortelo::win32
