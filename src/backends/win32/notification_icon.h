#pragma once
// The notification icon, and the hidden window that hears its events: that window also owns the dialog, which
// keeps the dialog off the taskbar.

#include <windows.h>

#include <string>
#include <string_view>

#include "backends/win32/handles.h"

namespace ortelo::win32 {

class Win32Platform;

class NotificationIcon {
  public:
    explicit NotificationIcon(Win32Platform& platform);

    // The hidden window; false when the system would not make it.
    bool Make();
    HWND Handle() const { return window_.get(); }

    // Asked for at start, the icon comes once the ruler is on the screen (Start).
    void Add(std::string_view tip);
    void Start();
    void Delete();

    Win32Platform& Platform() const { return platform_; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    void Show();

    Win32Platform& platform_;
    UINT taskbarCreated_ = 0;
    bool started_ = false;  // the ruler has been painted once, and the dialog made after it
    bool wanted_ = false;   // between Add and Delete
    bool added_ = false;    // the shell holds the icon
    std::wstring tip_;
    OwnedWindow window_;
};

}  // namespace ortelo::win32
