/*
 * Looks at the running program from outside, through its windows and processes, and prints what it
 * finds as "name=value" lines, screen points or a FAIL line. RunDialogCommand matches the command
 * line to one helper, whose bool is the verdict. Windows are found by class through
 * TopLevelWindows, and the waits for windows, focus and rulers share WaitUntil, which lets the
 * rulers answer before it asks its condition. WaitExit waits on the process itself instead.
 */
#include "dialog_commands.h"

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "arguments.h"
#include "geometry.h"
#include "probe.h"

namespace e2e {
namespace {

constexpr wchar_t kAboutClass[] = L"OrteloAbout";
// The system's own classes for popup menus and dialog boxes, shared by all programs on the
// desktop.
constexpr wchar_t kMenuClass[] = L"#32768";
constexpr wchar_t kDialogBoxClass[] = L"#32770";
constexpr int kMessageTextId = 0xFFFF;  // the static control that holds a message box's text
constexpr int kAboutLabel4Id = 2004;
// Longest wait for one window's answer to a sent message, so that a stuck window cannot block the
// driver for good.
constexpr UINT kAnswerMs = 5000;
constexpr DWORD kPollMs = 50;

struct WindowKind {
    const wchar_t* name;
    const wchar_t* windowClass;
};

constexpr WindowKind kKinds[] = {
    {L"ruler", kRulerClass}, {L"params", kParamsClass},         {L"about", kAboutClass},
    {L"menu", kMenuClass},   {L"message-box", kDialogBoxClass},
};

// File dialogs and other standard dialogs have the same class as a message box, so the class alone
// does not tell them apart; the text control does.
bool IsMessageBox(HWND window) {
    return GetDlgItem(window, kMessageTextId) != nullptr;
}

// Hidden windows are included, so callers that want shown ones must ask IsWindowVisible
// themselves. The result is a snapshot: a window in it may be gone by the time it is used.
std::vector<HWND> TopLevelWindows(const wchar_t* windowClass) {
    struct Search {
        std::wstring windowClass;
        std::vector<HWND> found;
    } search{windowClass, {}};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            // The callback captures nothing, as a Windows callback must, so the search travels
            // through the LPARAM.
            auto* search = reinterpret_cast<Search*>(param);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            // windowClass is a std::wstring, so both comparisons are of the text and not of
            // pointers.
            if (search->windowClass == name && (search->windowClass != kDialogBoxClass || IsMessageBox(window))) {
                search->found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Once every ruler has answered, whatever the pointer or a key did before has been handled.
void SyncWithRulers() {
    for (HWND ruler : TopLevelWindows(kRulerClass)) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(ruler, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &ignored);
    }
}

// Polls until the condition holds or the time is up; the condition is always asked at least once.
bool WaitUntil(const wchar_t* seconds, const std::function<bool()>& condition) {
    // Whole seconds: "2" gives 2000 ms, "0" or a text without a number a single check. The
    // deadline is tested only after the condition, so slow answers from the rulers can stretch the
    // wait beyond it.
    const ULONGLONG end = GetTickCount64() + std::wcstoul(seconds, nullptr, 10) * 1000;
    for (;;) {
        SyncWithRulers();
        if (condition()) {
            return true;
        }
        if (GetTickCount64() >= end) {
            return false;
        }
        Sleep(kPollMs);
    }
}

const wchar_t* ClassOfKind(const std::wstring& kind) {
    for (const WindowKind& known : kKinds) {
        if (kind == known.name) {
            return known.windowClass;
        }
    }
    return nullptr;
}

bool IsWindowState(const std::wstring& state) {
    return state == L"shown" || state == L"hidden" || state == L"gone" || state == L"minimised" || state == L"restored";
}

// The kind must be one ClassOfKind knows, since a null class cannot be searched for;
// RunDialogCommand checks this, and the state, before calling.
bool WaitWindow(const std::wstring& kind, const std::wstring& state, const wchar_t* seconds) {
    const wchar_t* windowClass = ClassOfKind(kind);
    const bool reached = WaitUntil(seconds, [&] {
        const std::vector<HWND> windows = TopLevelWindows(windowClass);
        bool anyShown = false;
        // Starts false when there are no windows, or "restored" would hold for a program that
        // shows nothing.
        bool allShown = !windows.empty();
        bool anyMinimised = false;
        for (HWND window : windows) {
            anyShown = anyShown || IsWindowVisible(window);
            allShown = allShown && IsWindowVisible(window);
            anyMinimised = anyMinimised || IsIconic(window);
        }
        // A minimised window still counts as visible to IsWindowVisible, so "restored" has to rule
        // out IsIconic separately.
        if (state == L"minimised" || state == L"restored") {
            return state == L"minimised" ? anyMinimised : allShown && !anyMinimised;
        }
        // With one window shown and one hidden, "shown" holds and "hidden" does not. "hidden" also
        // needs a window to exist, while "gone" fails as long as even a hidden one is left.
        return state == L"gone" ? windows.empty() : state == L"shown" ? anyShown : !windows.empty() && !anyShown;
    });
    if (!reached) {
        std::cout << "FAIL the " << Utf8(kind) << " is not " << Utf8(state) << " within " << Utf8(seconds) << " s\n";
    }
    return reached;
}

// Prints the FAIL line itself, so callers only have to return false on null.
HWND FindOne(const wchar_t* windowClass, const char* what) {
    for (HWND window : TopLevelWindows(windowClass)) {
        if (IsWindowVisible(window)) {
            return window;
        }
    }
    std::cout << "FAIL no " << what << " is shown\n";
    return nullptr;
}

std::wstring Caption(HWND window) {
    wchar_t caption[256] = {};
    DWORD_PTR copied = 0;
    // WM_GETTEXT is sent because GetWindowTextW does not ask a window of another process for its
    // text. If no answer comes, the zeroed buffer yields an empty caption.
    SendMessageTimeoutW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(caption), SMTO_ABORTIFHUNG, kAnswerMs,
                        &copied);
    return caption;
}

// The control of the parameters dialog that holds its thread's keyboard focus, or -1.
int FocusedControl(HWND dialog) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // Focus is kept per thread, and GetFocus would report only the driver's own, hence the query
    // of the dialog's thread. Only a direct child of the dialog counts.
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) || info.hwndFocus == nullptr ||
        GetParent(info.hwndFocus) != dialog) {
        return -1;
    }
    return GetDlgCtrlID(info.hwndFocus);
}

bool WaitFocus(const wchar_t* id, const wchar_t* seconds) {
    HWND dialog = FindWindowW(kParamsClass, nullptr);
    if (dialog == nullptr) {
        std::cout << "FAIL no parameters dialog\n";
        return false;
    }
    const int wanted = static_cast<int>(std::wcstol(id, nullptr, 10));
    // Kept outside the condition so that the last poll's answer is printed on failure too.
    int focused = -1;
    const bool reached = WaitUntil(seconds, [&] {
        focused = FocusedControl(dialog);
        return focused == wanted;
    });
    std::cout << "focus=" << (focused < 0 ? std::string("outside the dialog") : std::to_string(focused)) << '\n';
    return reached;
}

bool MessageBoxTexts() {
    HWND box = FindOne(kDialogBoxClass, "message box");
    std::wstring text;
    if (box == nullptr || !ControlText(box, kMessageTextId, text)) {
        return false;
    }
    std::cout << "caption=" << Utf8(Caption(box)) << "\ntext=" << Utf8(text)
              << "\nboxes=" << TopLevelWindows(kDialogBoxClass).size() << '\n';
    return true;
}

bool AboutFacts() {
    HWND about = FindOne(kAboutClass, "About box");
    std::wstring label4;
    if (about == nullptr || !ControlText(about, kAboutLabel4Id, label4)) {
        return false;
    }
    PrintWindowFacts(about, std::cout);
    std::cout << "label4=" << Utf8(label4) << '\n';
    return true;
}

void PrintCentre(const RECT& rect) {
    std::cout << (rect.left + rect.right) / 2 << ' ' << (rect.top + rect.bottom) / 2 << '\n';
}

bool ControlPoint(const wchar_t* id) {
    HWND dialog = FindWindowW(kParamsClass, nullptr);
    // A missing dialog and a missing control both end as null here and share one FAIL line.
    HWND control = dialog != nullptr ? GetDlgItem(dialog, static_cast<int>(std::wcstol(id, nullptr, 10))) : nullptr;
    RECT rect{};
    if (control == nullptr || !GetWindowRect(control, &rect)) {
        std::cout << "FAIL no control " << Utf8(id) << " in the dialog\n";
        return false;
    }
    PrintCentre(rect);
    return true;
}

// Wine's taskbar lays its icons out from the right end of its tray, each in a slot of a small icon with a
// 2-pixel border around it; a program's only icon takes the rightmost slot.
bool TrayPoint() {
    HWND tray = FindWindowW(L"Shell_TrayWnd", nullptr);
    RECT rect{};
    if (tray == nullptr || !GetWindowRect(tray, &rect)) {
        std::cout << "FAIL no taskbar\n";
        return false;
    }
    // Narrows the taskbar to the rightmost slot and keeps its full height. With 16-pixel small
    // icons and a right edge at 1024, the slot runs from 1004 to 1024 and the printed x is 1014.
    rect.left = rect.right - (GetSystemMetrics(SM_CXSMICON) + 4);
    PrintCentre(rect);
    return true;
}

// Returns an empty path when the process cannot be opened or queried, so the caller still prints
// its pid.
std::wstring ImagePath(DWORD pid) {
    std::wstring path;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (process != nullptr) {
        wchar_t buffer[1024];
        DWORD size = 1024;
        // size goes in as the buffer's capacity and comes back as the path's length without the
        // terminator.
        if (QueryFullProcessImageNameW(process, 0, buffer, &size)) {
            path.assign(buffer, size);
        }
        CloseHandle(process);
    }
    return path;
}

bool IsShownAndShaped(HWND ruler) {
    // GetWindowRgn copies into a region that must already exist. Only the returned kind matters
    // here: a window without a region gives an error and an empty region its own kind, and neither
    // counts as shaped.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const int kind = GetWindowRgn(ruler, region);
    DeleteObject(region);
    return IsWindowVisible(ruler) && (kind == SIMPLEREGION || kind == COMPLEXREGION);
}

bool WaitRulers(const wchar_t* count, const wchar_t* seconds) {
    const std::size_t wanted = std::wcstoul(count, nullptr, 10);
    std::vector<HWND> rulers;
    const bool reached = WaitUntil(seconds, [&] {
        // Each poll starts afresh, so a ruler closed in the meantime drops out and none is counted
        // twice. The list printed below is the last poll's.
        rulers.clear();
        for (HWND ruler : TopLevelWindows(kRulerClass)) {
            if (IsShownAndShaped(ruler)) {
                rulers.push_back(ruler);
            }
        }
        // The count must match exactly: a third ruler fails a wait for two.
        return rulers.size() == wanted;
    });
    for (HWND ruler : rulers) {
        DWORD pid = 0;
        GetWindowThreadProcessId(ruler, &pid);
        std::cout << "pid=" << pid << " exe=" << Utf8(ImagePath(pid)) << '\n';
    }
    if (!reached) {
        std::cout << "FAIL " << rulers.size() << " rulers shown, not " << wanted << '\n';
    }
    return reached;
}

bool WaitExit(const wchar_t* pid, const wchar_t* seconds) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, std::wcstoul(pid, nullptr, 10));
    if (process == nullptr) {
        return true;  // it has ended and been forgotten already
    }
    // The open handle keeps the process id from being reused during the wait, so the verdict
    // concerns this very process.
    const bool ended = WaitForSingleObject(process, std::wcstoul(seconds, nullptr, 10) * 1000) == WAIT_OBJECT_0;
    CloseHandle(process);
    if (!ended) {
        std::cout << "FAIL process " << Utf8(pid) << " still runs after " << Utf8(seconds) << " s\n";
    }
    return ended;
}

bool DecimalSeparator() {
    // Four characters, terminator included, are the most this locale value can take.
    wchar_t separator[4] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
    std::cout << "decimal=" << Utf8(separator) << '\n';
    return true;
}

}  // namespace

// The conditions check argument counts, and in places the arguments, so a known command with a
// misspelt kind gives nullopt, not false. False means that the command ran and its check failed.
std::optional<bool> RunDialogCommand(int argc, wchar_t** argv) {
    const std::wstring command = argc > 0 ? argv[0] : L"";
    double n[6];
    if (command == L"wait-window" && argc == 4 && ClassOfKind(argv[1]) != nullptr && IsWindowState(argv[2])) {
        return WaitWindow(argv[1], argv[2], argv[3]);
    }
    if (command == L"minimise" && argc == 2 && ClassOfKind(argv[1]) != nullptr) {
        HWND window = FindOne(ClassOfKind(argv[1]), "window of that kind");
        // Only queues the request and does not wait for the window's thread; "wait-window KIND
        // minimised" tells when it has taken effect.
        return window != nullptr && ShowWindowAsync(window, SW_MINIMIZE) != FALSE;
    }
    if (command == L"wait-focus" && argc == 3) {
        return WaitFocus(argv[1], argv[2]);
    }
    if (command == L"message-box" && argc == 1) {
        return MessageBoxTexts();
    }
    if (command == L"about" && argc == 1) {
        return AboutFacts();
    }
    if (command == L"control-point" && argc == 2) {
        return ControlPoint(argv[1]);
    }
    if (command == L"tray-point" && argc == 1) {
        return TrayPoint();
    }
    if (command == L"wait-rulers" && argc == 3) {
        return WaitRulers(argv[1], argv[2]);
    }
    if (command == L"decimal-separator" && argc == 1) {
        return DecimalSeparator();
    }
    if (command == L"wait-exit" && argc == 3) {
        return WaitExit(argv[1], argv[2]);
    }
    // ParseNumbers fills n as part of the condition, so n may be read only inside this branch.
    if (command == L"expect-region-cm" && argc == 7 && ParseNumbers(argv + 1, 6, n) && n[0] > 0) {
        HWND ruler = FindWindowW(kRulerClass, nullptr);
        // The angle comes last on the command line, as n[5], but goes before X and Y here.
        const Placement placement = FromCentimetres(n[1], n[2], n[5], n[3], n[4], static_cast<float>(n[0]));
        return ruler != nullptr && RegionEqualsPolygon(ruler, CornerPixels(placement), std::cout);
    }
    return std::nullopt;
}

}  // namespace e2e
