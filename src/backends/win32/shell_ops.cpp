// What the program takes from the shell: its command line and its own file, new processes, popup menus and the
// warning box.

#include <windows.h>

#include <vector>

#include "backends/win32/handles.h"
#include "backends/win32/late_libraries.h"
#include "backends/win32/text.h"
#include "backends/win32/win32_platform.h"
#include "backends/win32/window_support.h"

namespace ortelo::win32 {

namespace {

// Wine asks the X server for the focus with the time of the last message the thread took, and the server
// ignores a request older than its last change of focus, as when a hidden ruler gave the focus back to the
// desktop. The icon's events come as sent messages, which leave that time behind: a message of the window's
// own, taken just before, brings it up to now.
void TakeForeground(HWND window) {
    MSG message;
    PostMessageW(window, WM_NULL, 0, 0);
    PeekMessageW(&message, window, WM_NULL, WM_NULL, PM_REMOVE);
    SetForegroundWindow(window);
}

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
    std::vector<BYTE> record(late::GetFileVersionInfoSizeW(path.c_str(), &ignored));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    if (record.empty() ||
        !late::GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(record.size()), record.data()) ||
        !late::VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &size) || fixed == nullptr) {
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
        // The new program runs on its own: nothing here waits for it.
        const KernelHandle thread(process.hThread);
        const KernelHandle started(process.hProcess);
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
    POINT at{};
    GetCursorPos(&at);
    // The menu's window must be in the foreground, or the menu stays open when the user clicks elsewhere. Under
    // Wine the keys go to the window that has the X server's focus, which a hidden window cannot take: under a
    // hidden owner (the dialog, for the icon's menu) they would stay with the program that had it. A window of
    // one pixel under the pointer stands in for such an owner while the menu runs; owned like the dialog, it
    // shows on no taskbar.
    HWND window = WindowOf(owner);
    OwnedWindow standIn;
    if (!IsWindowVisible(window)) {
        standIn.reset(CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kOwnerClass, L"", WS_POPUP, at.x, at.y, 1, 1,
                                      tray_.Handle(), nullptr, instance_, nullptr));
        if (standIn != nullptr) {
            ShowWindow(standIn.get(), SW_SHOWNOACTIVATE);
            window = standIn.get();
        }
    }
    TakeForeground(window);
    const int chosen = static_cast<int>(
        TrackPopupMenu(popup.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, window, nullptr));
    PostMessageW(window, WM_NULL, 0, 0);
    return chosen - 1;
}

}  // namespace ortelo::win32
