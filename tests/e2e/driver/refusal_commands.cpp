/*
 * Runs a program under a desktop-wide window-creation hook, answers the message boxes it shows and
 * reports how it ended. RunRefusalCommand checks the command line, StartRefused sets the hook and
 * the variables and starts the process, and CloseBoxesUntilEnd watches it to its end. Hook and
 * variables must be in place before the start, because the process takes its environment then and
 * may make windows at once.
 */
#include "refusal_commands.h"

#include <windows.h>

#include <iostream>
#include <string>

#include "probe.h"

namespace e2e {
namespace {

constexpr wchar_t kProgramTitle[] = L"Ортело";
constexpr int kBoxTextId = 0xFFFF;  // the text of a message box
constexpr DWORD kEndMs = 20000;

// The visible message box with the program's title that the process shows, if any.
HWND BoxOf(DWORD processId) {
    // Each search resumes behind the last box, so boxes with the same title from other processes
    // are passed over.
    for (HWND box = FindWindowExW(nullptr, nullptr, L"#32770", kProgramTitle); box != nullptr;
         box = FindWindowExW(nullptr, box, L"#32770", kProgramTitle)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(box, &owner);
        if (owner == processId && IsWindowVisible(box)) {
            return box;
        }
    }
    return nullptr;
}

// Answers what the hook may ask of this thread and waits a little for the process.
bool Ended(HANDLE process) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&message);
    }
    // This wait also paces the caller's loop, which has no sleep of its own.
    return WaitForSingleObject(process, 10) == WAIT_OBJECT_0;
}

// Reads and closes each box until the process ends; false when it does not end in time.
bool CloseBoxesUntilEnd(const PROCESS_INFORMATION& process) {
    int boxes = 0;
    // A posted answer takes effect later, so the same box may be found again; remembering it keeps
    // it from being counted twice.
    HWND answered = nullptr;
    const DWORD start = GetTickCount();
    while (!Ended(process.hProcess)) {
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is
        // 32 ms.
        if (GetTickCount() - start > kEndMs) {
            std::cout << "FAIL the program has not ended within " << kEndMs / 1000 << " s\n";
            TerminateProcess(process.hProcess, 255);
            return false;
        }
        HWND box = BoxOf(process.dwProcessId);
        if (box == nullptr || box == answered) {
            continue;
        }
        std::wstring text;
        // If the text cannot be read it stays empty, and the box is still printed, counted and
        // closed.
        ControlText(box, kBoxTextId, text);
        std::cout << "box=" << Utf8(text) << '\n';
        ++boxes;
        answered = box;
        // Posted, not sent, so a hung program cannot block the loop and its time limit.
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    std::cout << "boxes=" << boxes << '\n' << "exit=" << code << '\n';
    return true;
}

bool StartRefused(const wchar_t* hookDll,
                  const std::wstring& exe,
                  const wchar_t* windowClass,
                  const wchar_t* parentClass) {
    HMODULE hook = LoadLibraryW(hookDll);
    const auto refuse = hook != nullptr
                            ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(hook, "RefuseWindows")))
                            : nullptr;
    // Thread 0 means every thread of the desktop, which requires the hook procedure to be in a
    // DLL.
    HHOOK installed = refuse != nullptr ? SetWindowsHookExW(WH_CBT, refuse, hook, 0) : nullptr;
    if (installed == nullptr) {
        std::cout << "FAIL cannot set the hook of " << Utf8(hookDll) << ": error " << GetLastError() << '\n';
        return false;
    }
    // The program inherits the variables: only there does the hook refuse.
    SetEnvironmentVariableW(L"E2E_REFUSE_CLASS", windowClass);
    // A null parentClass removes the variable, and the hook then refuses by class alone.
    SetEnvironmentVariableW(L"E2E_REFUSE_PARENT", parentClass);
    // CreateProcessW may write into the command line, so it gets a buffer of its own; the quotes
    // keep a path with spaces in one piece.
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    bool verdict = false;
    if (CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &process)) {
        verdict = CloseBoxesUntilEnd(process);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        std::cout << "FAIL cannot start " << Utf8(exe) << ": error " << GetLastError() << '\n';
    }
    UnhookWindowsHookEx(installed);
    return verdict;
}

}  // namespace

// A wrong number of arguments also gives nothing; false means the command ran and failed. argv[0]
// is read before argc is tested, so it must exist.
std::optional<bool> RunRefusalCommand(int argc, wchar_t** argv) {
    if (argv[0] != std::wstring(L"start-refused") || argc < 4 || argc > 5) {
        return std::nullopt;
    }
    return StartRefused(argv[1], argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
}

}  // namespace e2e
