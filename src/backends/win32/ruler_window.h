#pragma once
// The ruler window: a topmost popup of the ruler's box, cut to the ruler by its region. It shows the face in the
// canvas's back buffer; pointer and keys become the core's events.

#include <windows.h>

#include <array>

#include "backends/win32/handles.h"
#include "core/face_picture.h"
#include "core/input.h"
#include "core/window_shape.h"

namespace ortelo::win32 {

class Win32Platform;

class RulerWindow {
  public:
    explicit RulerWindow(Win32Platform& platform);

    // At start, and again when the ruler closed alone opens once more; false when the system would not.
    bool Make();
    void Discard();
    HWND Handle() const { return window_.get(); }

    // Takes the window to that box and shape with that face, which it keeps (the face it showed goes back in
    // exchange). A window whose shape and face are as shown only moves, keeping its pixels; otherwise it is
    // placed, reshaped where the shape changed, and its face drawn once.
    void Present(const WindowShape& shape, FacePicture& face);
    // The next Present reshapes and redraws whatever it is given: the pixel size or the state shown changed.
    void ForgetShown() { shown_ = false; }

    Win32Platform& Platform() const { return platform_; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    LRESULT OnPointer(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKey(UINT message, WPARAM wParam, LPARAM lParam);
    POINT PointerOf(LPARAM lParam) const;
    void ShowCursor(POINT at, bool always);
    bool SetShape(const WindowShape& shape);

    Win32Platform& platform_;
    std::array<HCURSOR, 4> cursors_{};  // by Cursor
    Cursor shownCursor_ = Cursor::Default;
    OwnedWindow window_;
    bool shown_ = false;  // the window shows shape_ and face_
    WindowShape shape_;
    FacePicture face_;
};

}  // namespace ortelo::win32
