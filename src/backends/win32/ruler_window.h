#pragma once
// The ruler window: a topmost popup over every monitor, cut to the ruler by its region. Its face comes from the
// canvas record; pointer and keys become the core's events.

#include <windows.h>

#include <array>

#include "backends/win32/handles.h"
#include "core/input.h"

namespace ortelo::win32 {

class Win32Platform;

class RulerWindow {
  public:
    explicit RulerWindow(Win32Platform& platform);

    // At start, and again when the ruler closed alone opens once more; false when the system would not.
    bool Make();
    void Discard() { window_.reset(); }
    HWND Handle() const { return window_.get(); }

    Win32Platform& Platform() const { return platform_; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    LRESULT OnPointer(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKey(UINT message, WPARAM wParam, LPARAM lParam);
    void ShowCursor(POINT at, bool always);

    Win32Platform& platform_;
    std::array<HCURSOR, 4> cursors_{};  // by Cursor
    Cursor shownCursor_ = Cursor::Default;
    OwnedWindow window_;
};

}  // namespace ortelo::win32
