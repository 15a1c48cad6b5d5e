#pragma once
// The About box: made each time it is loaded, its texts handed on by the core, shown modal (RunModal),
// destroyed when unloaded.

#include <windows.h>

#include "backends/win32/handles.h"
#include "backends/win32/window_fonts.h"

namespace ortelo::win32 {

class Win32Platform;

class AboutWindow {
  public:
    explicit AboutWindow(Win32Platform& platform);

    // Hidden, owned by `owner`; false when the system would not make it or one of its controls.
    bool Make(HWND owner);
    void Discard() { window_.reset(); }
    HWND Handle() const { return window_.get(); }

    Win32Platform& Platform() const { return platform_; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    bool MakeControls();
    void LayOut();

    Win32Platform& platform_;
    WindowFonts fonts_;
    OwnedWindow window_;
};

}  // namespace ortelo::win32
