// The notification icon: added once the ruler is on the screen, asked for again while the shell refuses it or
// a taskbar appears anew, and its presses handed on to the core.

#include "backends/win32/notification_icon.h"

#include <algorithm>

#include "app/program.h"
#include "backends/win32/late_libraries.h"
#include "backends/win32/text.h"
#include "backends/win32/win32_platform.h"
#include "backends/win32/window_support.h"
#include "resource_ids.h"

namespace ortelo::win32 {

namespace {

constexpr UINT kTrayId = 101;
constexpr UINT_PTR kTrayRetryTimer = 1;
constexpr UINT kTrayRetryMs = 2000;

}  // namespace

NotificationIcon::NotificationIcon(Win32Platform& platform) : platform_(platform) {}

bool NotificationIcon::Make() {
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    window_.reset(CreateWindowExW(WS_EX_TOOLWINDOW, kOwnerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  platform_.Instance(), this));
    if (window_ == nullptr) {
        return false;
    }
    // The shell's announcement must also reach a program that runs with more rights than the shell.
    ChangeWindowMessageFilterEx(window_.get(), taskbarCreated_, MSGFLT_ALLOW, nullptr);
    return true;
}

void NotificationIcon::Add(std::string_view tip) {
    tip_ = Widen(tip);
    wanted_ = true;
    if (started_) {
        Show();
    }
}

void NotificationIcon::Start() {
    started_ = true;
    if (wanted_) {
        Show();
    }
}

// A shell that is not there yet, or busy, refuses the icon: it is asked again until it takes it, and again
// whenever a taskbar appears. A shell that still holds the icon refuses a second one; it is then brought up to
// date instead.
void NotificationIcon::Show() {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window_.get();
    data.uID = kTrayId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kTrayMessage;
    data.hIcon =
        static_cast<HICON>(LoadImageW(platform_.Instance(), MAKEINTRESOURCEW(IDI_ORTELO), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    if (data.hIcon == nullptr) {
        data.hIcon = platform_.Icon();  // the system shrinks the large one; an icon with no picture could not be found
    }
    tip_.copy(data.szTip, std::min<std::size_t>(tip_.size(), std::size(data.szTip) - 1));
    added_ = late::Shell_NotifyIconW(NIM_ADD, &data) != FALSE || late::Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
    if (added_) {
        KillTimer(window_.get(), kTrayRetryTimer);
    } else {
        SetTimer(window_.get(), kTrayRetryTimer, kTrayRetryMs, nullptr);
    }
}

void NotificationIcon::Delete() {
    wanted_ = false;
    KillTimer(window_.get(), kTrayRetryTimer);
    if (!added_) {
        return;
    }
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window_.get();
    data.uID = kTrayId;
    late::Shell_NotifyIconW(NIM_DELETE, &data);
    added_ = false;
}

LRESULT NotificationIcon::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kTrayMessage) {
        const UINT mouseMessage = LOWORD(lParam);
        const TrayEvent event = mouseMessage == WM_LBUTTONDOWN   ? TrayEvent::LeftPress
                                : mouseMessage == WM_RBUTTONDOWN ? TrayEvent::RightPress
                                                                 : TrayEvent::Other;
        platform_.Dispatch([this, event] { platform_.program().TrayNotify(event); });
        return 0;
    }
    // A taskbar that starts late or again knows no icon; without one a hidden ruler could not be reached again.
    const bool taskbarAppeared = taskbarCreated_ != 0 && message == taskbarCreated_;
    if (taskbarAppeared || (message == WM_TIMER && wParam == kTrayRetryTimer)) {
        if (wanted_ && (taskbarAppeared || !added_)) {
            Show();
        }
        return 0;
    }
    return DefWindowProcW(window_.get(), message, wParam, lParam);
}

}  // namespace ortelo::win32
