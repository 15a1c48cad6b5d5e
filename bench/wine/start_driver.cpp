// start_driver: starts a program again and again and reports how long each start takes until its window's face
// is on the screen: from CreateProcess until the window's shape shows the face's colour at five points of its
// middle line, halfway between the labels of a horizontal ruler's tenths. Run it inside Wine's virtual desktop (as the
// program explorer starts there), so the program it starts lands on that desktop and the screen it reads is the one the
// program paints.
//
//   start_driver --class NAME --report PATH [--starts N] EXE
//
//   --class NAME   the window class whose shaped window is the face
//   --report PATH  where the figures go, one a line, "name value" (a program started by explorer has no console)
//   --starts N     how many starts, 5 by default; each ends its program before the next begins
//
// Exit status: 0 measured, 1 a start failed, 2 a wrong command line.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr int kFail = 1;
constexpr int kUsage = 2;
constexpr ULONGLONG kStartTimeoutMs = 30000;

struct Options {
    const wchar_t* windowClass = nullptr;
    const wchar_t* report = nullptr;
    long starts = 5;
    const wchar_t* exe = nullptr;
};

bool Parse(int argc, wchar_t** argv, Options& options) {
    int i = 1;
    for (; i + 1 < argc && std::wcsncmp(argv[i], L"--", 2) == 0; i += 2) {
        const wchar_t* name = argv[i];
        const wchar_t* value = argv[i + 1];
        if (std::wcscmp(name, L"--class") == 0) {
            options.windowClass = value;
        } else if (std::wcscmp(name, L"--report") == 0) {
            options.report = value;
        } else if (std::wcscmp(name, L"--starts") == 0) {
            options.starts = std::wcstol(value, nullptr, 10);
        } else {
            return false;
        }
    }
    if (i + 1 != argc) {
        return false;
    }
    options.exe = argv[i];
    return options.windowClass != nullptr && options.report != nullptr && options.starts > 0;
}

double NowMs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000 / static_cast<double>(frequency.QuadPart);
}

// The shape's box of the shown and shaped window of the class that the process owns, in screen pixels.
bool ShapeBox(const Options& options, DWORD processId, RECT& box) {
    HWND window = FindWindowW(options.windowClass, nullptr);
    DWORD owner = 0;
    if (window == nullptr || !IsWindowVisible(window) || GetWindowThreadProcessId(window, &owner) == 0 ||
        owner != processId) {
        return false;
    }
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const bool shaped = GetWindowRgn(window, region) != ERROR && GetRgnBox(region, &box) != NULLREGION;
    DeleteObject(region);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    OffsetRect(&box, origin.x, origin.y);
    return shaped;
}

bool FaceShows(HDC screen, const RECT& box, COLORREF face) {
    const int y = (box.top + box.bottom) / 2;
    for (const double along : {0.15, 0.35, 0.55, 0.75, 0.95}) {
        if (GetPixel(screen, box.left + static_cast<int>((box.right - box.left) * along), y) != face) {
            return false;
        }
    }
    return true;
}

// Milliseconds from the start of the process until its face shows; negative when it did not within the timeout.
double TimeOneStart(const Options& options, COLORREF face) {
    std::wstring commandLine = L"\"" + std::wstring(options.exe) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const double started = NowMs();
    if (!CreateProcessW(options.exe, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return -1;
    }
    double shown = -1;
    HDC screen = GetDC(nullptr);
    const ULONGLONG deadline = GetTickCount64() + kStartTimeoutMs;
    RECT box{};
    while (GetTickCount64() < deadline) {
        if (ShapeBox(options, process.dwProcessId, box) && FaceShows(screen, box, face)) {
            shown = NowMs() - started;
            break;
        }
        Sleep(1);
    }
    ReleaseDC(nullptr, screen);
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return shown;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: start_driver --class NAME --report PATH [--starts N] EXE\n");
        return kUsage;
    }
    FILE* report = _wfopen(options.report, L"w");
    if (report == nullptr) {
        return kFail;
    }
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    std::vector<double> times;
    for (long start = 0; start < options.starts; ++start) {
        const double ms = TimeOneStart(options, face);
        if (ms < 0) {
            std::fprintf(report, "FAIL start %ld: the face did not show\n", start + 1);
            std::fclose(report);
            return kFail;
        }
        std::fprintf(report, "start_ms_%ld %.1f\n", start + 1, ms);
        times.push_back(ms);
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    std::fprintf(report, "starts %zu\n", times.size());
    std::fprintf(report, "start_ms_median %.1f\n", times[times.size() / 2]);
    std::fclose(report);
    return 0;
}
