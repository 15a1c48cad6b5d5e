// What the program takes from the shell: its command line and its own file, new processes, the
// notification icon and its events, popup menus and the warning box.

#include <windows.h>

#include <algorithm>
#include <vector>

#include "app/program.h"
#include "backends/win32/handles.h"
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

std::string Win32Platform::CommandLineArgument() {
    const wchar_t* rest = GetCommandLineW();
    if (*rest == L'"') {
        ++rest;
        while (*rest != L'\0' && *rest != L'"') {
            ++rest;
        }
        if (*rest == L'"') {
            ++rest;
        }
    } else {
        while (*rest != L'\0' && *rest != L' ' && *rest != L'\t') {
            ++rest;
        }
    }
    while (*rest == L' ' || *rest == L'\t') {
        ++rest;
    }
    return Narrow(rest);
}

// The program's own path, also where it is longer than MAX_PATH.
std::wstring Win32Platform::ModulePath() const {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            return std::wstring(path.data(), length);
        }
        path.resize(path.size() * 2);
    }
}

std::string Win32Platform::AppFolder() {
    const std::wstring path = ModulePath();
    return Narrow(std::wstring_view(path).substr(0, path.find_last_of(L'\\')));
}

std::string Win32Platform::ExeName() {
    const std::wstring path = ModulePath();
    std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
    return Narrow(name.substr(0, name.find_last_of(L'.')));
}

Platform::Version Win32Platform::AppVersion() {
    const std::wstring path = ModulePath();
    DWORD ignored = 0;
    std::vector<BYTE> record(GetFileVersionInfoSizeW(path.c_str(), &ignored));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    if (record.empty() || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(record.size()), record.data()) ||
        !VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &size) || fixed == nullptr) {
        return {};
    }
    return {HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionLS)};
}

std::string Win32Platform::UpperCase(std::string_view text) {
    std::wstring wide = Widen(text);
    CharUpperBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return Narrow(wide);
}

bool Win32Platform::FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The program's own file is named as the application, so no search path and no shell take part; the command
// line carries it, quoted, and the argument after it.
void Win32Platform::StartSelf(const std::string& argument) {
    const std::wstring program = ModulePath();
    std::wstring commandLine = L"\"" + program + L"\" " + Widen(argument);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

void Win32Platform::ShowWarning(std::string_view text, std::string_view title) {
    HWND parent = GetActiveWindow();
    MessageBoxW(parent, Widen(text).c_str(), Widen(title).c_str(), MB_OK | MB_ICONEXCLAMATION | MB_TOPMOST);
}

// -1 is also the answer when the menu cannot be made: nothing was chosen.
int Win32Platform::PopupMenu(FormId owner, const Menu& menu) {
    const OwnedMenu popup(CreatePopupMenu());
    if (!popup) {
        return -1;
    }
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        if (item.caption == "-") {
            AppendMenuW(popup.get(), MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT flags = MF_STRING | (item.checked ? MF_CHECKED : 0) | (item.enabled ? 0 : MF_GRAYED);
        AppendMenuW(popup.get(), flags, i + 1, Widen(item.caption).c_str());
    }
    // The menu's window must be in the foreground, or the menu stays open when the user clicks elsewhere.
    HWND window = WindowOf(owner);
    SetForegroundWindow(window);
    POINT at{};
    GetCursorPos(&at);
    const int chosen = static_cast<int>(
        TrackPopupMenu(popup.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, window, nullptr));
    PostMessageW(window, WM_NULL, 0, 0);
    return chosen - 1;
}

// Asked for at start, the icon is added once the ruler is on the screen (CompleteStart).
void Win32Platform::TrayAdd(std::string_view tip) {
    trayTip_ = Widen(tip);
    trayWanted_ = true;
    if (started_) {
        AddTrayIcon();
    }
}

// A shell that is not there yet, or busy, refuses the icon: it is asked again until it takes it, and again
// whenever a taskbar appears. A shell that still holds the icon refuses a second one; it is then brought up to
// date instead.
void Win32Platform::AddTrayIcon() {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = owner_;
    data.uID = kTrayId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kTrayMessage;
    data.hIcon =
        static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(IDI_ORTELO), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    if (data.hIcon == nullptr) {
        data.hIcon = icon_;  // the system shrinks the large one; an icon with no picture could not be found
    }
    trayTip_.copy(data.szTip, std::min<std::size_t>(trayTip_.size(), std::size(data.szTip) - 1));
    trayAdded_ =
        late::Shell_NotifyIconW(NIM_ADD, &data) != FALSE || late::Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
    if (trayAdded_) {
        KillTimer(owner_, kTrayRetryTimer);
    } else {
        SetTimer(owner_, kTrayRetryTimer, kTrayRetryMs, nullptr);
    }
}

void Win32Platform::TrayDelete() {
    trayWanted_ = false;
    KillTimer(owner_, kTrayRetryTimer);
    if (!trayAdded_) {
        return;
    }
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = owner_;
    data.uID = kTrayId;
    late::Shell_NotifyIconW(NIM_DELETE, &data);
    trayAdded_ = false;
}

LRESULT Win32Platform::OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kTrayMessage) {
        const UINT mouseMessage = LOWORD(lParam);
        const TrayEvent event = mouseMessage == WM_LBUTTONDOWN   ? TrayEvent::LeftPress
                                : mouseMessage == WM_RBUTTONDOWN ? TrayEvent::RightPress
                                                                 : TrayEvent::Other;
        Dispatch([this, event] { program_->TrayNotify(event); });
        return 0;
    }
    // A taskbar that starts late or again knows no icon; without one a hidden ruler could not be reached again.
    const bool taskbarAppeared = taskbarCreated_ != 0 && message == taskbarCreated_;
    if (taskbarAppeared || (message == WM_TIMER && wParam == kTrayRetryTimer)) {
        if (trayWanted_ && (taskbarAppeared || !trayAdded_)) {
            AddTrayIcon();
        }
        return 0;
    }
    return DefWindowProcW(owner_, message, wParam, lParam);
}

}  // namespace ortelo::win32
