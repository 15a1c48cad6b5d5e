// move_driver: drags the ruler window of another process with the system's own pointer input (SendInput),
// paced as a user's mouse reports (125 times a second unless told), and reports what a move costs it: the wall
// time from a move's input until the shape stands in its new place (a new shape, or the window in a new
// place), the next move not sent before; the CPU time of the process and of the others named; its memory.
//
//   move_driver [--desktop NAME] [--class NAME] [--wait SECONDS] [--every K] [--max-seconds S] [--pace-ms MS]
//               [--proc-stat PATH] [--proc-stat-of NAME=PATH]... [--set ID=TEXT]... [--apply] [--marks N]
//               [--vertex X,Y --press X,Y] [--arc DEGREES] move|turn MOVES
//
//   move   a left drag back and forth along a horizontal line through the middle of the ruler
//   turn   R first, for Rotate mode, then a left drag around a circle about the vertex, the left end of the
//          ruler, which at start is horizontal: the top-left corner of its shape
//   --every K        the memory after every K moves as well
//   --max-seconds S  stop early when the moves have taken S seconds; the report says how many were made
//   --pace-ms MS     a move's input this long after the previous one's at the soonest, 8 by default; 0 sends
//                    each as soon as the previous one stands
//   --proc-stat PATH the process's CPU time from this Linux /proc/PID/stat (as Z:\proc\PID\stat): under Wine,
//                    GetProcessTimes answers with the caller's own times whichever process it is asked about
//   --proc-stat-of NAME=PATH  another process's CPU time over the drag, reported as NAME_cpu_ms_per_move (the X
//                    server, wineserver, the desktop)
//   --vertex X,Y     a turning drag's centre on the screen, the shape's top-left corner unless told
//   --press X,Y      where the drag presses, on the ruler: the middle of the shape's box unless told
//   --arc DEGREES    a turning drag back and forth that far either side of the press, not round and round: for a
//                    vertex whose circle leaves the screen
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
#include <string>
#include <vector>

namespace {

constexpr int kFail = 1;
constexpr int kUsage = 2;
constexpr UINT kHandlerTimeoutMs = 10000;             // a move that takes longer than this is a hang, not a figure
constexpr int kMoveStep = 3;                          // pixels a move along the line
constexpr int kMoveReach = 300;                       // pixels either side of the press point
constexpr double kTurnStep = 3.14159265358979 / 180;  // one degree a move
constexpr long kWarmUpMoves = 20;
constexpr long kTurnLap = 360;  // moves round a turning drag's circle

struct Options {
    const wchar_t* desktop = nullptr;
    const wchar_t* windowClass = L"OrteloRuler";
    double waitSeconds = 30;
    long every = 0;
    double maxSeconds = 0;
    const wchar_t* procStat = nullptr;
    std::vector<std::pair<std::string, const wchar_t*>> others;
    double paceMs = 8;
    bool turn = false;
    long moves = 0;
    bool vertexTold = false;
    bool pressTold = false;
    POINT vertex{};
    POINT press{};
    long arcDegrees = 0;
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
        } else if (std::wcscmp(name, L"--proc-stat-of") == 0 && std::wcschr(value, L'=') != nullptr) {
            const wchar_t* equals = std::wcschr(value, L'=');
            std::string other;
            for (const wchar_t* ch = value; ch < equals; ++ch) {
                other += static_cast<char>(*ch);
            }
            options.others.emplace_back(other, equals + 1);
        } else if (std::wcscmp(name, L"--vertex") == 0) {
            options.vertexTold = std::swscanf(value, L"%ld,%ld", &options.vertex.x, &options.vertex.y) == 2;
        } else if (std::wcscmp(name, L"--press") == 0) {
            options.pressTold = std::swscanf(value, L"%ld,%ld", &options.press.x, &options.press.y) == 2;
        } else if (std::wcscmp(name, L"--arc") == 0) {
            options.arcDegrees = std::wcstol(value, nullptr, 10);
        } else if (std::wcscmp(name, L"--pace-ms") == 0) {
            options.paceMs = std::wcstod(value, nullptr);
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
    return (options.turn || std::wcscmp(argv[i], L"move") == 0) && options.moves > 0 &&
           options.vertexTold == options.pressTold;
}

// The window once it is shown and shaped. Inside Wine's virtual desktop the windows live on a desktop of that
// name, which appears only once the desktop has started.
HWND WaitForRuler(const Options& options) {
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
            shape.box = header.rcBound;
            shape.rectangles = header.nCount;
        }
    }
    DeleteObject(region);
    return shape;
}

// User and kernel time of all a Linux process's threads from its /proc/PID/stat, in milliseconds; negative when
// it cannot be read.
double ProcStatMs(const wchar_t* path) {
    FILE* file = _wfopen(path, L"r");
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

// User and kernel time of all the process's threads, in milliseconds; negative when it cannot be read.
double CpuMs(const Options& options, HANDLE process) {
    if (options.procStat != nullptr) {
        return ProcStatMs(options.procStat);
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

bool Send(HWND window, UINT message, WPARAM wParam, POINT at) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, message, wParam, MAKELPARAM(at.x, at.y), SMTO_NORMAL, kHandlerTimeoutMs,
                               &result) != 0;
}

// The pointer's place at the given move: a triangle wave along the line, or a point of the circle.
// A triangle wave: out to one side by `reach` steps, over to the other, back.
long Wave(long step, long reach) {
    const long phase = step % (4 * reach);
    return phase <= reach ? phase : phase <= 3 * reach ? 2 * reach - phase : phase - 4 * reach;
}

POINT PathAt(const Options& options, POINT press, POINT vertex, long move) {
    if (options.turn) {
        const double dx = press.x - vertex.x;
        const double dy = press.y - vertex.y;
        const long turned = options.arcDegrees > 0 ? Wave(move, options.arcDegrees) : move;
        const double angle = std::atan2(dy, dx) + static_cast<double>(turned) * kTurnStep;
        const double radius = std::hypot(dx, dy);
        return {vertex.x + std::lround(radius * std::cos(angle)), vertex.y + std::lround(radius * std::sin(angle))};
    }
    return {press.x + Wave(move, kMoveReach / kMoveStep) * kMoveStep, press.y};
}

struct Others {
    std::vector<double> before;
    std::vector<double> spent;
};

void Report(std::vector<double>& wallMs,
            long late,
            double cpuMs,
            const char* cpuFrom,
            const Options& options,
            const Others& others,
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
    std::printf("wall_ms_max %.3f\n", *std::max_element(wallMs.begin(), wallMs.end()));
    std::nth_element(wallMs.begin(), wallMs.begin() + static_cast<long>(wallMs.size() * 95 / 100), wallMs.end());
    std::printf("wall_ms_p95 %.3f\n", wallMs[wallMs.size() * 95 / 100]);
    std::nth_element(wallMs.begin(), wallMs.begin() + static_cast<long>(wallMs.size() / 2), wallMs.end());
    std::printf("wall_ms_median %.3f\n", wallMs[wallMs.size() / 2]);
    std::printf("late_moves %ld\n", late);
    std::printf("cpu_ms_per_move %.3f\n", cpuMs / made);
    double all = cpuMs;
    for (std::size_t i = 0; i < options.others.size(); ++i) {
        std::printf("%s_cpu_ms_per_move %.3f\n", options.others[i].first.c_str(), others.spent[i] / made);
        all += others.spent[i];
    }
    std::printf("all_cpu_ms_per_move %.3f\n", all / made);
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

// The system's pointer to that pixel of the screen as a mouse's report, with the left button's change if any:
// the normalised coordinate that maps onto the pixel whether the system divides by 65536 or by 65535. A press
// or release carries its place, for a program that took the last move late to see it where it was.
void PointerTo(POINT at, DWORD button = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>((static_cast<long long>(at.x) * 65536 + GetSystemMetrics(SM_CXSCREEN) - 1) /
                                    GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = static_cast<LONG>((static_cast<long long>(at.y) * 65536 + GetSystemMetrics(SM_CYSCREEN) - 1) /
                                    GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
    SendInput(1, &input, sizeof input);
}

// The window's shape and place as they stand now.
class ShapeWatch {
  public:
    explicit ShapeWatch(HWND window) : window_(window) { Changed(); }
    ~ShapeWatch() {
        DeleteObject(last_);
        DeleteObject(now_);
    }

    // The shape's box on the screen.
    RECT Box() const {
        RECT box{};
        GetRgnBox(last_, &box);
        OffsetRect(&box, place_.x, place_.y);
        return box;
    }

    // Waits, looking every quarter of a millisecond, until the window has a new shape or a new place: the system
    // clips a shape to the window, so a box that leaves the screen need not move with the pointer, but no move of
    // the pointer leaves the same shape in the same place. False when none came in time.
    bool Await() {
        const ULONGLONG deadline = GetTickCount64() + kHandlerTimeoutMs;
        LARGE_INTEGER frequency, now, next;
        QueryPerformanceFrequency(&frequency);
        const LONGLONG quarter = frequency.QuadPart / 4000;
        do {
            QueryPerformanceCounter(&next);
            next.QuadPart += quarter;
            if (Changed()) {
                return true;
            }
            do {
                QueryPerformanceCounter(&now);
            } while (now.QuadPart < next.QuadPart);
        } while (GetTickCount64() < deadline);
        return false;
    }

  private:
    bool Changed() {
        RECT placed{};
        GetWindowRect(window_, &placed);
        if (GetWindowRgn(window_, now_) == ERROR ||
            (EqualRgn(now_, last_) && placed.left == place_.x && placed.top == place_.y)) {
            return false;
        }
        std::swap(now_, last_);
        place_ = {placed.left, placed.top};
        return true;
    }

    HWND window_;
    HRGN last_ = CreateRectRgn(0, 0, 0, 0);
    HRGN now_ = CreateRectRgn(0, 0, 0, 0);
    POINT place_{};
};

int Drag(const Options& options, HWND window, HANDLE process) {
    if (!Prepare(options, window)) {
        return kFail;
    }
    ShapeWatch watch(window);
    const RECT box = watch.Box();
    const POINT vertex = options.vertexTold ? options.vertex : POINT{box.left, box.top};
    const POINT press =
        options.pressTold ? options.press : POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    if (options.turn) {
        // Posted, as a key press would come; the process is idle again once it has taken it.
        PostMessageW(window, WM_KEYDOWN, 'R', 1 | (0x13 << 16));
        PostMessageW(window, WM_KEYUP, 'R', 1 | (0x13 << 16) | (3u << 30));
        WaitForInputIdle(process, kHandlerTimeoutMs);
    }
    PointerTo(press);
    WaitForInputIdle(process, kHandlerTimeoutMs);
    Sleep(300);
    const Memory before = MemoryOf(process);
    PointerTo(press, MOUSEEVENTF_LEFTDOWN);
    Sleep(300);  // and the press before the first move
    const auto move = [&](long step) {
        PointerTo(PathAt(options, press, vertex, step));
        return watch.Await();
    };
    // Before the clock starts the first paints fill caches; a turning drag's first round shows each pointer
    // place's face once.
    const long warmUpMoves = !options.turn ? kWarmUpMoves : options.arcDegrees > 0 ? 4 * options.arcDegrees : kTurnLap;
    long step = 0;
    for (; step < warmUpMoves; ++step) {
        if (!move(step + 1)) {
            std::printf("FAIL warm-up move %ld did not stand in its place\n", step + 1);
            PointerTo(press, MOUSEEVENTF_LEFTUP);
            return kFail;
        }
    }
    LARGE_INTEGER frequency, sent, stood;
    QueryPerformanceFrequency(&frequency);
    const auto pace = static_cast<LONGLONG>(options.paceMs * static_cast<double>(frequency.QuadPart) / 1000);
    std::vector<double> wallMs;
    wallMs.reserve(static_cast<std::size_t>(options.moves));
    const double cpuBefore = CpuMs(options, process);
    if (cpuBefore < 0) {
        std::printf("FAIL the process's CPU time cannot be read\n");
        PointerTo(press, MOUSEEVENTF_LEFTUP);
        return kFail;
    }
    Others others;
    for (const auto& [name, path] : options.others) {
        others.before.push_back(ProcStatMs(path));
    }
    const ULONGLONG startTick = GetTickCount64();
    QueryPerformanceCounter(&sent);
    sent.QuadPart -= pace;
    long late = 0;  // moves whose input could not go at its time: the previous one stood too late
    for (long made = 0; made < options.moves; ++made) {
        const LONGLONG due = sent.QuadPart + pace;
        QueryPerformanceCounter(&sent);
        if (sent.QuadPart < due) {
            const DWORD wholeMs = static_cast<DWORD>((due - sent.QuadPart) * 1000 / frequency.QuadPart);
            if (wholeMs > 1) {
                Sleep(wholeMs - 1);
            }
            do {
                QueryPerformanceCounter(&sent);
            } while (sent.QuadPart < due);
        } else if (made > 0 && pace > 0) {
            ++late;
        }
        if (!move(++step)) {
            std::printf("FAIL move %ld did not stand in its place\n", made + 1);
            PointerTo(press, MOUSEEVENTF_LEFTUP);
            return kFail;
        }
        QueryPerformanceCounter(&stood);
        wallMs.push_back(static_cast<double>(stood.QuadPart - sent.QuadPart) * 1000 /
                         static_cast<double>(frequency.QuadPart));
        if (options.every > 0 && (made + 1) % options.every == 0) {
            const Memory now = MemoryOf(process);
            std::printf("memory_at %ld working_set_kb %zu pagefile_kb %zu private_kb %zu\n", made + 1,
                        now.workingSet / 1024, now.pagefileUsage / 1024, now.privateUsage / 1024);
            std::fflush(stdout);
        }
        if (options.maxSeconds > 0 && static_cast<double>(GetTickCount64() - startTick) >= options.maxSeconds * 1000) {
            break;
        }
    }
    const double cpuMs = CpuMs(options, process) - cpuBefore;
    for (std::size_t i = 0; i < options.others.size(); ++i) {
        others.spent.push_back(ProcStatMs(options.others[i].second) - others.before[i]);
    }
    // The last moves are all handled before the release, so that every program ends its drag at the same place.
    WaitForInputIdle(process, kHandlerTimeoutMs);
    Sleep(300);
    PointerTo(PathAt(options, press, vertex, step), MOUSEEVENTF_LEFTUP);
    Sleep(300);  // the release is handled
    const Memory after = MemoryOf(process);
    const Shape shape = ShapeOf(window);

    Report(wallMs, late, cpuMs, options.procStat != nullptr ? "proc-stat" : "GetProcessTimes", options, others, before,
           after, shape);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: move_driver [--desktop NAME] [--class NAME] [--wait SECONDS] [--every K] "
            "[--max-seconds S] [--pace-ms MS] [--proc-stat PATH] [--proc-stat-of NAME=PATH]... [--set ID=TEXT]... "
            "[--apply] [--marks N] "
            "move|turn MOVES\n");
        return kUsage;
    }
    HWND window = WaitForRuler(options);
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
    const int status = Drag(options, window, process);
    CloseHandle(process);
    return status;
}
