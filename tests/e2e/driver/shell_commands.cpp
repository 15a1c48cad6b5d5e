#include "shell_commands.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "layout_check.h"
#include "probe.h"

namespace e2e {
namespace {

constexpr wchar_t kOwnerClass[] = L"OrteloOwner";  // the program's hidden window, which owns the icon
constexpr wchar_t kTaskbarClass[] = L"Shell_TrayWnd";
constexpr UINT kTrayId = 101;
constexpr DWORD kPollMs = 50;

ULONGLONG Deadline(const wchar_t* seconds) {
    return GetTickCount64() + std::wcstoul(seconds, nullptr, 10) * 1000;
}

// The shell answers a change that changes nothing only for an icon it holds.
bool ShellHoldsIcon(HWND owner) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = owner;
    data.uID = kTrayId;
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

bool WaitTrayIcon(bool present, const wchar_t* seconds) {
    const ULONGLONG end = Deadline(seconds);
    HWND owner = nullptr;
    bool held = false;
    for (;;) {
        owner = FindWindowW(kOwnerClass, nullptr);
        held = owner != nullptr && ShellHoldsIcon(owner);
        if (held == present || GetTickCount64() >= end) {
            break;
        }
        Sleep(kPollMs);
    }
    std::cout << "icon=" << (held ? "present" : "absent") << '\n';
    return held == present;
}

bool ForgetTrayIcon() {
    HWND owner = FindWindowW(kOwnerClass, nullptr);
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = owner;
    data.uID = kTrayId;
    if (owner == nullptr || !Shell_NotifyIconW(NIM_DELETE, &data)) {
        std::cout << "FAIL the shell holds no icon of the program\n";
        return false;
    }
    return true;
}

bool AnnounceTaskbar() {
    return PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0) != FALSE;
}

// A taskbar of the driver's own, found before the real one: it refuses the first icon it is offered, as a
// shell not yet ready does, takes every later one, and answers a change only for an icon it holds.
struct LateTaskbar {
    int adds = 0;
    bool holds = false;
};

LateTaskbar* g_taskbar = nullptr;

// What Wine's shell sends its taskbar: the request in dwData.
LRESULT CALLBACK LateTaskbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA && g_taskbar != nullptr) {
        switch (reinterpret_cast<const COPYDATASTRUCT*>(lParam)->dwData) {
            case NIM_ADD: {
                const bool taken = ++g_taskbar->adds > 1 && !g_taskbar->holds;
                g_taskbar->holds = g_taskbar->holds || taken;
                return taken ? TRUE : FALSE;
            }
            case NIM_DELETE:
                return std::exchange(g_taskbar->holds, false) ? TRUE : FALSE;
            default:
                return g_taskbar->holds ? TRUE : FALSE;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void PumpFor(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    } while (GetTickCount64() < end);
}

bool StartUnderLateTaskbar(const std::wstring& exe, const wchar_t* seconds) {
    LateTaskbar taskbar;
    g_taskbar = &taskbar;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = LateTaskbarProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kTaskbarClass;
    RegisterClassExW(&windowClass);
    // Topmost and newest, so the shell's search for a taskbar finds this one first.
    HWND window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kTaskbarClass, nullptr, WS_POPUP, 0, 0, 0, 0,
                                  nullptr, nullptr, windowClass.hInstance, nullptr);
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (window == nullptr || !CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                             nullptr, &startup, &process)) {
        std::cout << "FAIL cannot start " << Utf8(exe) << " under a taskbar of the driver's\n";
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const ULONGLONG end = Deadline(seconds);
    while (taskbar.adds < 2 && GetTickCount64() < end) {
        // The real taskbar comes to the top as it lays out its buttons; this one must stay the first found.
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        PumpFor(kPollMs);
    }
    std::cout << "offered=" << taskbar.adds << " refused=1\n";
    const bool askedAgain = taskbar.adds >= 2;
    if (!askedAgain) {
        std::cout << "FAIL the program did not offer its icon again after the taskbar refused it\n";
    }
    // That taskbar goes; the real one announces itself, and the program must come to it.
    DestroyWindow(window);
    g_taskbar = nullptr;
    return AnnounceTaskbar() && askedAgain;
}

// The window that stands for its group in the task-switch list: a tool window never, an app window always,
// otherwise the first shown one down the chain of last active popups from the group's root owner.
bool InTaskSwitchList(HWND window) {
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (!IsWindowVisible(window) || (exStyle & WS_EX_TOOLWINDOW) != 0) {
        return (exStyle & WS_EX_APPWINDOW) != 0 && IsWindowVisible(window);
    }
    HWND walk = GetAncestor(window, GA_ROOTOWNER);
    while (!IsWindowVisible(walk)) {
        HWND next = GetLastActivePopup(walk);
        if (next == walk) {
            break;
        }
        walk = next;
    }
    return walk == window;
}

bool IsProgramWindow(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return std::wstring(name).rfind(L"Ortelo", 0) == 0;
}

// Wine's taskbar keeps a button per window it lists, with that window as the button's identifier.
BOOL CALLBACK PrintTaskbarButton(HWND button, LPARAM) {
    auto* window = reinterpret_cast<HWND>(GetWindowLongPtrW(button, GWLP_ID));
    if (IsWindowVisible(button) && IsWindow(window) && IsProgramWindow(window)) {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        std::cout << "taskbar=" << Utf8(name) << '\n';
    }
    return TRUE;
}

bool PrintTaskList() {
    EnumWindows(
        [](HWND window, LPARAM) -> BOOL {
            if (IsProgramWindow(window) && InTaskSwitchList(window)) {
                wchar_t name[64] = {};
                GetClassNameW(window, name, 64);
                std::cout << "listed=" << Utf8(name) << '\n';
            }
            return TRUE;
        },
        0);
    HWND taskbar = FindWindowW(kTaskbarClass, nullptr);
    if (taskbar != nullptr) {
        EnumChildWindows(taskbar, PrintTaskbarButton, 0);
    }
    std::cout << "end\n";
    return true;
}

}  // namespace

std::optional<bool> RunShellCommand(int argc, wchar_t** argv) {
    const std::wstring command = argc > 0 ? argv[0] : L"";
    if (command == L"tray-icon" && argc == 3 &&
        (argv[1] == std::wstring(L"present") || argv[1] == std::wstring(L"absent"))) {
        return WaitTrayIcon(argv[1] == std::wstring(L"present"), argv[2]);
    }
    if (command == L"tray-forget" && argc == 1) {
        return ForgetTrayIcon();
    }
    if (command == L"taskbar-created" && argc == 1) {
        return AnnounceTaskbar();
    }
    if (command == L"late-taskbar" && argc == 3) {
        return StartUnderLateTaskbar(argv[1], argv[2]);
    }
    if (command == L"task-list" && argc == 1) {
        return PrintTaskList();
    }
    if (command == L"expect-layout" && argc == 3) {
        const int dpi = static_cast<int>(std::wcstol(argv[2], nullptr, 10));
        const bool params = argv[1] == std::wstring(L"params");
        if ((params || argv[1] == std::wstring(L"about")) && dpi > 0) {
            HWND window = FindWindowW(params ? kParamsClass : L"OrteloAbout", nullptr);
            if (window == nullptr) {
                std::cout << "FAIL no such window\n";
                return false;
            }
            return params ? DialogLaidOutAt(window, dpi, std::cout) : AboutLaidOutAt(window, dpi, std::cout);
        }
    }
    return std::nullopt;
}

}  // namespace e2e
