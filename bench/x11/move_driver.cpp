// x11_move_driver: drags a shaped window of another X client with real pointer input (XTest) and reports what
// a move costs it. Each move waits for the window's new shape (ShapeNotify) before the next: the client
// handles its events in order, so a move's shape comes only after the previous move's repaint is done.
//
//   x11_move_driver [--every K] [--max-seconds S] [--pid PID] [--server-pid PID] WINDOW move|turn MOVES
//
//   move   a left drag back and forth along a horizontal line through the middle of the shape
//   turn   R first, for Rotate mode, then a left drag around a circle about the shape's top-left corner, the
//          vertex of a ruler that starts horizontal
//   --every K          the client's memory after every K moves as well
//   --max-seconds S    stop early when the moves have taken S seconds; the report says how many were made
//   --pid PID          the client's process, for its CPU time and memory (from /proc)
//   --server-pid PID   the X server's process, for its CPU time
//
// One figure a line, "name value". Exit status: 0 measured, 1 the window or the drag failed, 2 a wrong command
// line.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int kFail = 1;
constexpr int kUsage = 2;
constexpr int kShapeTimeoutMs = 10000;  // a move whose shape takes longer than this is a hang, not a figure
constexpr int kWarmUpMoves = 20;        // before the clock starts: the first paints fill caches
constexpr int kMoveStep = 3;            // pixels a move along the line
constexpr int kMoveReach = 300;         // pixels either side of the press point
constexpr double kTurnStep = M_PI / 180;
constexpr double kTurnRadius = 250;                 // pixels from the vertex to the pointer
constexpr useconds_t kDoubleClickPauseUs = 600000;  // longer than Qt's double-click time

struct Options {
    Window window = 0;
    bool turn = false;
    long moves = 0;
    long every = 0;
    double maxSeconds = 0;
    long pid = 0;
    long serverPid = 0;
};

bool Parse(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--every") {
            options.every = std::strtol(value, nullptr, 10);
        } else if (name == "--max-seconds") {
            options.maxSeconds = std::strtod(value, nullptr);
        } else if (name == "--pid") {
            options.pid = std::strtol(value, nullptr, 10);
        } else if (name == "--server-pid") {
            options.serverPid = std::strtol(value, nullptr, 10);
        } else {
            return false;
        }
    }
    if (argc - i != 3) {
        return false;
    }
    options.window = std::strtoul(argv[i], nullptr, 0);
    const std::string drag = argv[i + 1];
    options.turn = drag == "turn";
    options.moves = std::strtol(argv[i + 2], nullptr, 10);
    return options.window != 0 && (drag == "move" || drag == "turn") && options.moves > 0;
}

// User and system CPU time of a process, in milliseconds (fields 14 and 15 of /proc/PID/stat).
double CpuMs(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t end = text.rfind(')');
    if (end == std::string::npos) {
        return 0;
    }
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14) {
            utime = std::stoull(field);
        } else if (index == 15) {
            stime = std::stoull(field);
            break;
        }
    }
    return static_cast<double>(utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A "Name:  N kB" line of /proc/PID/status.
long StatusKb(long pid, const std::string& name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, name.size() + 1, name + ":") == 0) {
            return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
        }
    }
    return -1;
}

void PrintMemory(const Options& options, const char* when) {
    if (options.pid != 0) {
        std::printf("rss_kb_%s %ld\nrss_anon_kb_%s %ld\n", when, StatusKb(options.pid, "VmRSS"), when,
                    StatusKb(options.pid, "RssAnon"));
    }
}

struct Driver {
    Display* display;
    Window window;
    int shapeEvent;

    // Waits for the window's next shape; false when none came in time.
    bool AwaitShape() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kShapeTimeoutMs);
        for (;;) {
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == shapeEvent && reinterpret_cast<XShapeEvent&>(event).window == window) {
                    return true;
                }
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return false;
            }
            pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
            poll(&descriptor, 1, static_cast<int>(left.count()));
        }
    }

    bool MoveTo(int x, int y) {
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XFlush(display);
        return AwaitShape();
    }
};

XRectangle ShapeBox(Display* display, Window window) {
    int count = 0;
    int ordering = 0;
    XRectangle* rectangles = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
    int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
    for (int i = 0; i < count; ++i) {
        left = std::min(left, static_cast<int>(rectangles[i].x));
        top = std::min(top, static_cast<int>(rectangles[i].y));
        right = std::max(right, rectangles[i].x + rectangles[i].width);
        bottom = std::max(bottom, rectangles[i].y + rectangles[i].height);
    }
    XFree(rectangles);
    if (count == 0) {
        return XRectangle{0, 0, 0, 0};
    }
    return XRectangle{static_cast<short>(left), static_cast<short>(top), static_cast<unsigned short>(right - left),
                      static_cast<unsigned short>(bottom - top)};
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fputs(
            "usage: x11_move_driver [--every K] [--max-seconds S] [--pid PID] [--server-pid PID] "
            "WINDOW move|turn MOVES\n",
            stderr);
        return kUsage;
    }
    Display* display = XOpenDisplay(nullptr);
    int shapeEvent = 0;
    int shapeError = 0;
    int xtest[4];
    if (display == nullptr || !XShapeQueryExtension(display, &shapeEvent, &shapeError) ||
        !XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        std::fputs("x11_move_driver: no X display with the shape and XTest extensions\n", stderr);
        return kFail;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, options.window, &attributes)) {
        std::fputs("x11_move_driver: no such window\n", stderr);
        return kFail;
    }
    const XRectangle box = ShapeBox(display, options.window);
    if (box.width == 0) {
        std::fputs("x11_move_driver: the window has no shape\n", stderr);
        return kFail;
    }
    Driver driver{display, options.window, shapeEvent + ShapeNotify};
    XShapeSelectInput(display, options.window, ShapeNotifyMask);

    // The pointer comes to rest on the shape first, where the press will be.
    const int vertexX = attributes.x + box.x;
    const int vertexY = attributes.y + box.y;
    const int pressX = options.turn ? static_cast<int>(vertexX + kTurnRadius) : attributes.x + box.x + box.width / 2;
    const int pressY = attributes.y + box.y + box.height / 2;
    XTestFakeMotionEvent(display, -1, pressX, pressY, CurrentTime);
    if (options.turn) {
        // The keys act on the ruler last clicked; the press after the click waits past the double-click time.
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
        usleep(kDoubleClickPauseUs);
        const KeyCode r = XKeysymToKeycode(display, XK_r);
        XTestFakeKeyEvent(display, r, True, CurrentTime);
        XTestFakeKeyEvent(display, r, False, CurrentTime);
        XSync(display, False);
        usleep(kDoubleClickPauseUs);
    }
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    usleep(200000);  // the press reaches the client before the first move

    const double startAngle = std::atan2(pressY - vertexY, pressX - vertexX);
    long step = 0;
    auto next = [&] {
        ++step;
        if (options.turn) {
            const double angle = startAngle - kTurnStep * static_cast<double>(step);
            return driver.MoveTo(vertexX + static_cast<int>(std::lround(kTurnRadius * std::cos(angle))),
                                 vertexY + static_cast<int>(std::lround(kTurnRadius * std::sin(angle))));
        }
        // A triangle wave about the press point: out to the right, over to the left, back.
        const long period = 4 * kMoveReach / kMoveStep;
        const long phase = step % period;
        const long quarter = kMoveReach / kMoveStep;
        const long offset = phase < quarter ? phase : phase < 3 * quarter ? 2 * quarter - phase : phase - 4 * quarter;
        return driver.MoveTo(pressX + static_cast<int>(offset * kMoveStep), pressY);
    };
    for (int i = 0; i < kWarmUpMoves; ++i) {
        if (!next()) {
            std::fputs("x11_move_driver: a warm-up move brought no new shape\n", stderr);
            return kFail;
        }
    }

    PrintMemory(options, "before");
    const double cpuBefore = options.pid != 0 ? CpuMs(options.pid) : 0;
    const double serverBefore = options.serverPid != 0 ? CpuMs(options.serverPid) : 0;
    const auto start = std::chrono::steady_clock::now();
    long made = 0;
    double seconds = 0;
    for (; made < options.moves; ++made) {
        if (!next()) {
            std::fprintf(stderr, "x11_move_driver: move %ld brought no new shape\n", made + 1);
            return kFail;
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (options.every > 0 && (made + 1) % options.every == 0 && options.pid != 0) {
            std::printf("memory_at %ld rss_kb %ld rss_anon_kb %ld\n", made + 1, StatusKb(options.pid, "VmRSS"),
                        StatusKb(options.pid, "RssAnon"));
            std::fflush(stdout);
        }
        if (options.maxSeconds > 0 && seconds >= options.maxSeconds) {
            ++made;
            break;
        }
    }
    const double cpu = options.pid != 0 ? CpuMs(options.pid) - cpuBefore : 0;
    const double server = options.serverPid != 0 ? CpuMs(options.serverPid) - serverBefore : 0;
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    std::printf("moves %ld\nseconds %.3f\nwall_ms_per_move %.4f\n", made, seconds, seconds * 1000 / made);
    if (options.pid != 0) {
        std::printf("cpu_ms_per_move %.4f\n", cpu / made);
    }
    if (options.serverPid != 0) {
        std::printf("server_cpu_ms_per_move %.4f\n", server / made);
    }
    PrintMemory(options, "after");
    XCloseDisplay(display);
    return 0;
}
