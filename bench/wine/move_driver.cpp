// move_driver: drags the ruler window of another process with synchronous pointer messages and reports what a
// move costs it: the wall time until its handler returned, the process's CPU time, and its memory.
//
//   move_driver [--desktop NAME] [--class NAME] [--wait SECONDS] [--every K] [--max-seconds S]
//               [--proc-stat PATH] [--set ID=TEXT]... [--apply] [--marks N] move|turn MOVES
//
//   move   a left drag back and forth along a horizontal line through the middle of the ruler
//   turn   R first, for Rotate mode, then a left drag around a circle about the vertex, the left end of the
//          ruler, which at start is horizontal: the top-left corner of its shape
//   --every K        the memory after every K moves as well
//   --max-seconds S  stop early when the moves have taken S seconds; the report says how many were made
//   --proc-stat PATH the process's CPU time from this Linux /proc/PID/stat (as Z:\proc\PID\stat): under Wine,
//                    GetProcessTimes answers with the caller's own times whichever process it is asked about
//   --set ID=TEXT    before the drag, the text of the parameters dialog's field ID, as typed (in the given order)
//   --apply          then the dialog's "Применить"
//   --marks N        then N marks dropped with Shift and a click along the ruler's middle
//
// One figure a line, "name value". Exit status: 0 measured, 1 the window or the drag failed, 2 a wrong command line.

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <vector>

namespace {

constexpr int kFail = 1;
constexpr int kUsage = 2;
constexpr UINT kHandlerTimeoutMs = 10000;             // a move that takes longer than this is a hang, not a figure
constexpr int kMoveStep = 3;                          // pixels a move along the line
constexpr int kMoveReach = 300;                       // pixels either side of the press point
constexpr double kTurnStep = 3.14159265358979 / 180;  // one degree a move

struct Options {
    const wchar_t* desktop = nullptr;
    const wchar_t* windowClass = L"OrteloRuler";
    double waitSeconds = 30;
    long every = 0;
    double maxSeconds = 0;
    const wchar_t* procStat = nullptr;
    bool turn = false;
    long moves = 0;
    std::vector<std::pair<int, const wchar_t*>> texts;
    bool apply = false;
    long marks = 0;
};

bool Parse(int argc, wchar_t** argv, Options& options) {
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == L'-'; i += 2) {
        const wchar_t* name = argv[i];
        const wchar_t* value = argv[i + 1];
        if (std::wcscmp(name, L"--desktop") == 0) {
            options.desktop = value;
        } else if (std::wcscmp(name, L"--class") == 0) {
            options.windowClass = value;
        } else if (std::wcscmp(name, L"--wait") == 0) {
            options.waitSeconds = std::wcstod(value, nullptr);
        } else if (std::wcscmp(name, L"--every") == 0) {
            options.every = std::wcstol(value, nullptr, 10);
        } else if (std::wcscmp(name, L"--max-seconds") == 0) {
            options.maxSeconds = std::wcstod(value, nullptr);
        } else if (std::wcscmp(name, L"--proc-stat") == 0) {
            options.procStat = value;
        } else if (std::wcscmp(name, L"--set") == 0 && std::wcschr(value, L'=') != nullptr) {
            options.texts.emplace_back(std::wcstol(value, nullptr, 10), std::wcschr(value, L'=') + 1);
        } else if (std::wcscmp(name, L"--apply") == 0) {
            options.apply = true;
            --i;  // takes no value
        } else if (std::wcscmp(name, L"--marks") == 0) {
            options.marks = std::wcstol(value, nullptr, 10);
        } else {
            return false;
        }
    }
    if (i + 2 != argc) {
        return false;
    }
    options.turn = std::wcscmp(argv[i], L"turn") == 0;
    options.moves = std::wcstol(argv[i + 1], nullptr, 10);
    return (options.turn || std::wcscmp(argv[i], L"move") == 0) && options.moves > 0;
}

// The window once it is shown and shaped; its shape's bounding box in screen pixels. Inside Wine's virtual
// desktop the windows live on a desktop of that name, which appears only once the desktop has started.
HWND WaitForRuler(const Options& options, RECT& box) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(options.waitSeconds * 1000);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    bool onDesktop = options.desktop == nullptr;
    HWND window = nullptr;
    do {
        if (!onDesktop) {
            HDESK desktop = OpenDesktopW(options.desktop, 0, FALSE, GENERIC_ALL);
            onDesktop = desktop != nullptr && SetThreadDesktop(desktop);
        }
        window = onDesktop ? FindWindowW(options.windowClass, nullptr) : nullptr;
        if (window != nullptr && IsWindowVisible(window) && GetWindowRgn(window, region) != ERROR) {
            GetRgnBox(region, &box);
            RECT place{};
            GetWindowRect(window, &place);
            OffsetRect(&box, place.left, place.top);
            break;
        }
        window = nullptr;
        Sleep(100);
    } while (GetTickCount64() < deadline);
    DeleteObject(region);
    return window;
}

struct Shape {
    RECT box{};
    DWORD rectangles = 0;
};

Shape ShapeOf(HWND window) {
    Shape shape;
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    if (GetWindowRgn(window, region) != ERROR) {
        std::vector<char> data(GetRegionData(region, 0, nullptr));
        if (!data.empty() &&
            GetRegionData(region, static_cast<DWORD>(data.size()), reinterpret_cast<RGNDATA*>(data.data())) != 0) {
            const RGNDATAHEADER& header = reinterpret_cast<RGNDATA*>(data.data())->rdh;
            RECT place{};
            GetWindowRect(window, &place);
            shape.box = header.rcBound;
            OffsetRect(&shape.box, place.left, place.top);  // from the window's corner to the screen's
            shape.rectangles = header.nCount;
        }
    }
    DeleteObject(region);
    return shape;
}

// User and kernel time of all the process's threads, in milliseconds; negative when it cannot be read.
double CpuMs(const Options& options, HANDLE process) {
    if (options.procStat != nullptr) {
        FILE* file = _wfopen(options.procStat, L"r");
        char text[1024] = {};
        const std::size_t length = file != nullptr ? std::fread(text, 1, sizeof text - 1, file) : 0;
        if (file != nullptr) {
            std::fclose(file);
        }
        // The fields after the command's name, which ends at the last ')': state is the 3rd, utime the 14th and
        // stime the 15th, in clock ticks of 1/100 s (Linux's USER_HZ).
        const char* rest = length > 0 ? std::strrchr(text, ')') : nullptr;
        unsigned long long user = 0;
        unsigned long long kernel = 0;
        if (rest == nullptr ||
            std::sscanf(rest + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &user, &kernel) != 2) {
            return -1;
        }
        return static_cast<double>(user + kernel) * 10;
    }
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) {
        return -1;
    }
    const auto ticks = [](const FILETIME& time) {
        return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return static_cast<double>(ticks(kernel) + ticks(user)) / 10000;
}

struct Memory {
    SIZE_T workingSet = 0;
    SIZE_T privateUsage = 0;
    SIZE_T pagefileUsage = 0;
};

Memory MemoryOf(HANDLE process) {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    Memory memory;
    if (K32GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters)) {
        memory = {counters.WorkingSetSize, counters.PrivateUsage, counters.PagefileUsage};
    }
    return memory;
}

void PrintMemory(const char* when, const Memory& memory) {
    std::printf("working_set_kb_%s %zu\n", when, memory.workingSet / 1024);
    std::printf("private_kb_%s %zu\n", when, memory.privateUsage / 1024);
    std::printf("pagefile_kb_%s %zu\n", when, memory.pagefileUsage / 1024);
}

// A pointer message at that screen point, in the window's client pixels as the system would give them: the
// window may have moved since the last one.
bool Send(HWND window, UINT message, WPARAM wParam, POINT at) {
    ScreenToClient(window, &at);
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, message, wParam, MAKELPARAM(at.x, at.y), SMTO_NORMAL, kHandlerTimeoutMs,
                               &result) != 0;
}

// The pointer's place at the given move: a triangle wave along the line, or a point of the circle.
POINT PathAt(const Options& options, POINT press, POINT vertex, long move) {
    if (options.turn) {
        const double dx = press.x - vertex.x;
        const double dy = press.y - vertex.y;
        const double angle = std::atan2(dy, dx) + move * kTurnStep;
        const double radius = std::hypot(dx, dy);
        return {vertex.x + std::lround(radius * std::cos(angle)), vertex.y + std::lround(radius * std::sin(angle))};
    }
    const long phase = (move * kMoveStep) % (4 * kMoveReach);
    const long offset = phase <= kMoveReach       ? phase
                        : phase <= 3 * kMoveReach ? 2 * kMoveReach - phase
                                                  : phase - 4 * kMoveReach;
    return {press.x + offset, press.y};
}

void Report(std::vector<double>& wallMs,
            double cpuMs,
            const char* cpuFrom,
            const Memory& before,
            const Memory& after,
            const Shape& shape) {
    const auto made = static_cast<double>(wallMs.size());
    double wallTotal = 0;
    for (double ms : wallMs) {
        wallTotal += ms;
    }
    std::printf("moves %zu\n", wallMs.size());
    std::printf("seconds %.1f\n", wallTotal / 1000);
    std::printf("wall_ms_per_move %.3f\n", wallTotal / made);
    std::nth_element(wallMs.begin(), wallMs.begin() + wallMs.size() / 2, wallMs.end());
    std::printf("wall_ms_median %.3f\n", wallMs[wallMs.size() / 2]);
    std::printf("wall_ms_max %.3f\n", *std::max_element(wallMs.begin(), wallMs.end()));
    std::printf("cpu_ms_per_move %.3f\n", cpuMs / made);
    std::printf("cpu_from %s\n", cpuFrom);
    PrintMemory("before", before);
    PrintMemory("after", after);
    std::printf("region_rectangles %lu\n", shape.rectangles);
    std::printf("region_box %ld,%ld,%ld,%ld\n", shape.box.left, shape.box.top, shape.box.right, shape.box.bottom);
}

constexpr int kApplyButton = 1021;

bool DialogComplete(HWND dialog, const Options& options) {
    if (dialog == nullptr || GetDlgItem(dialog, kApplyButton) == nullptr) {
        return false;
    }
    for (const auto& [id, text] : options.texts) {
        if (GetDlgItem(dialog, id) == nullptr) {
            return false;
        }
    }
    return true;
}

// Brings the ruler into the state the options ask for: the dialog's fields typed into and applied, then marks.
bool Prepare(const Options& options, HWND window) {
    if (!options.texts.empty() || options.apply) {
        // The program makes its dialog right after the ruler's first paint: its controls may still be on the way.
        HWND dialog = nullptr;
        for (int tries = 0; tries < 100 && !DialogComplete(dialog, options); ++tries) {
            Sleep(100);
            dialog = FindWindowW(L"OrteloParams", nullptr);
        }
        if (!DialogComplete(dialog, options)) {
            std::printf("FAIL no parameters dialog with the fields to set\n");
            return false;
        }
        for (const auto& [id, text] : options.texts) {
            SendMessageW(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        }
        if (options.apply) {
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kApplyButton, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, kApplyButton)));
        }
    }
    const Shape shape = ShapeOf(window);
    const POINT from{shape.box.left, shape.box.top};
    const POINT to{shape.box.right, shape.box.bottom};
    for (long mark = 0; mark < options.marks; ++mark) {
        // Spread along the box's diagonal, which a ruler along the screen's diagonal follows too.
        const double along = 0.1 + 0.8 * static_cast<double>(mark % 1000) / 1000;
        const POINT at{from.x + std::lround((to.x - from.x) * along), from.y + std::lround((to.y - from.y) * along)};
        SendMessageW(window, WM_KEYDOWN, VK_SHIFT, 1);
        if (!Send(window, WM_MOUSEMOVE, MK_SHIFT, at) || !Send(window, WM_LBUTTONDOWN, MK_SHIFT | MK_LBUTTON, at) ||
            !Send(window, WM_LBUTTONUP, MK_SHIFT, at)) {
            std::printf("FAIL mark %ld was not made\n", mark);
            return false;
        }
        SendMessageW(window, WM_KEYUP, VK_SHIFT, 1 | (1u << 30) | (1u << 31));
    }
    return true;
}

int Drag(const Options& options, HWND window, HANDLE process, RECT start) {
    if (!Prepare(options, window)) {
        return kFail;
    }
    if (!options.texts.empty() || options.apply || options.marks > 0) {
        start = ShapeOf(window).box;
    }
    const POINT vertex{start.left, start.top};
    const POINT press{(start.left + start.right) / 2, (start.top + start.bottom) / 2};
    if (options.turn) {
        // Posted, as a key press would come; the process is idle again once it has taken it.
        PostMessageW(window, WM_KEYDOWN, 'R', 1 | (0x13 << 16));
        PostMessageW(window, WM_KEYUP, 'R', 1 | (0x13 << 16) | (3u << 30));
        WaitForInputIdle(process, kHandlerTimeoutMs);
    }
    // The system's own pointer, parked where no drag comes: when a window moves under it, the system tells the
    // window where it is, with no button held, and the ruler would take that for the end of its drag.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    Sleep(500);  // the news of the parking reaches the windows before the drag begins
    const Memory before = MemoryOf(process);
    if (!Send(window, WM_LBUTTONDOWN, MK_LBUTTON, press)) {
        std::printf("FAIL the press was not handled\n");
        return kFail;
    }
    LARGE_INTEGER frequency, begin, end;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> wallMs;
    wallMs.reserve(static_cast<std::size_t>(options.moves));
    const double cpuBefore = CpuMs(options, process);
    if (cpuBefore < 0) {
        std::printf("FAIL the process's CPU time cannot be read\n");
        return kFail;
    }
    const ULONGLONG startTick = GetTickCount64();
    POINT at = press;
    for (long move = 1; move <= options.moves; ++move) {
        at = PathAt(options, press, vertex, move);
        QueryPerformanceCounter(&begin);
        const bool handled = Send(window, WM_MOUSEMOVE, MK_LBUTTON, at);
        QueryPerformanceCounter(&end);
        if (!handled) {
            std::printf("FAIL move %ld was not handled\n", move);
            return kFail;
        }
        wallMs.push_back(static_cast<double>(end.QuadPart - begin.QuadPart) * 1000 / frequency.QuadPart);
        if (move == 1 && options.turn) {
            const Shape turned = ShapeOf(window);
            if (turned.box.bottom - turned.box.top == start.bottom - start.top) {
                std::printf("FAIL the first move did not turn the ruler: not in Rotate mode\n");
                return kFail;
            }
        }
        if (options.every > 0 && move % options.every == 0) {
            const Memory now = MemoryOf(process);
            std::printf("memory_at %ld working_set_kb %zu pagefile_kb %zu private_kb %zu\n", move,
                        now.workingSet / 1024, now.pagefileUsage / 1024, now.privateUsage / 1024);
            std::fflush(stdout);
        }
        if (options.maxSeconds > 0 && static_cast<double>(GetTickCount64() - startTick) >= options.maxSeconds * 1000) {
            break;
        }
    }
    const double cpuMs = CpuMs(options, process) - cpuBefore;
    Send(window, WM_LBUTTONUP, 0, at);
    const Memory after = MemoryOf(process);
    const Shape shape = ShapeOf(window);

    Report(wallMs, cpuMs, options.procStat != nullptr ? "proc-stat" : "GetProcessTimes", before, after, shape);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: move_driver [--desktop NAME] [--class NAME] [--wait SECONDS] [--every K] "
                     "[--max-seconds S] [--proc-stat PATH] [--set ID=TEXT]... [--apply] [--marks N] "
                     "move|turn MOVES\n");
        return kUsage;
    }
    RECT start{};
    HWND window = WaitForRuler(options, start);
    if (window == nullptr) {
        std::printf("FAIL no shown, shaped window of class %ls%s%ls\n", options.windowClass,
                    options.desktop != nullptr ? " on desktop " : "",
                    options.desktop != nullptr ? options.desktop : L"");
        return kFail;
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, processId);
    if (process == nullptr) {
        std::printf("FAIL the window's process cannot be opened\n");
        return kFail;
    }
    const int status = Drag(options, window, process, start);
    CloseHandle(process);
    return status;
}
