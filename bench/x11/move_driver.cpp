// x11_move_driver: drags a shaped window of another X client with real pointer input (XTest), paced as a
// user's mouse reports (125 times a second unless told), and reports what a move costs it. Each move is timed
// from its input until the shape stands in its new place, and the next is not sent before: in a moving drag
// until the shape's box lies where the pointer took it (by a new shape or by the window moved), in a turning
// drag until a new shape comes (ShapeNotify). The client handles its events in order, so a move's shape comes
// only after the previous move's repaint is done.
//
//   x11_move_driver [--every K] [--max-seconds S] [--pace-ms MS] [--pid PID] [--server-pid PID] [--wm-pid PID]
//                   [--vertex X,Y --press X,Y] [--arc DEGREES] [--marks N] WINDOW move|turn MOVES
//
//   move   a left drag back and forth along a horizontal line through the middle of the shape
//   turn   R first, for Rotate mode, then a left drag around a circle about the shape's top-left corner, the
//          vertex of a ruler that starts horizontal
//   --every K          the client's memory after every K moves as well
//   --pace-ms MS       a move's input this long after the previous one's at the soonest, 8 by default; 0 sends
//                      each as soon as the previous one stands
//   --max-seconds S    stop early when the moves have taken S seconds; the report says how many were made
//   --pid PID          the client's process, for its CPU time and memory (from /proc)
//   --server-pid PID   the X server's process, for its CPU time
//   --wm-pid PID       the window manager's process, for its CPU time
//   --vertex X,Y       a turning drag's centre on the screen, the shape's top-left corner unless told
//   --press X,Y        where the drag presses, on the ruler: unless told, in the middle of the shape (moving) or
//                      on its middle line 250 pixels right of the vertex (turning)
//   --marks N          first N marks dropped with Shift and a click along the shape's middle line, and the client
//                      given the time to take them (--pid: until its CPU time and the server's stand still)
//   --arc DEGREES      a turning drag back and forth that far either side of the press, not round and round:
//                      for a vertex whose circle leaves the screen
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

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kFail = 1;
constexpr int kUsage = 2;
constexpr int kShapeTimeoutMs = 10000;  // a move whose shape takes longer than this is a hang, not a figure
constexpr int kWarmUpMoves = 20;
constexpr int kMoveStep = 3;     // pixels a move along the line
constexpr int kMoveReach = 300;  // pixels either side of the press point
constexpr double kTurnStep = M_PI / 180;
constexpr long kTurnLap = 360;                      // moves round a turning drag's circle
constexpr double kTurnRadius = 250;                 // pixels from the vertex to the pointer, unless told
constexpr useconds_t kDoubleClickPauseUs = 600000;  // longer than Qt's double-click time

struct Options {
    Window window = 0;
    bool turn = false;
    long moves = 0;
    long every = 0;
    double maxSeconds = 0;
    double paceMs = 8;
    long pid = 0;
    long serverPid = 0;
    long wmPid = 0;
    bool vertexTold = false;
    bool pressTold = false;
    XPoint vertex{};
    XPoint press{};
    long arcDegrees = 0;
    long marks = 0;
};

bool ParsePoint(const char* text, XPoint& point) {
    int x = 0;
    int y = 0;
    if (std::sscanf(text, "%d,%d", &x, &y) != 2) {
        return false;
    }
    point = {static_cast<short>(x), static_cast<short>(y)};
    return true;
}

bool Parse(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--every") {
            options.every = std::strtol(value, nullptr, 10);
        } else if (name == "--max-seconds") {
            options.maxSeconds = std::strtod(value, nullptr);
        } else if (name == "--pace-ms") {
            options.paceMs = std::strtod(value, nullptr);
        } else if (name == "--pid") {
            options.pid = std::strtol(value, nullptr, 10);
        } else if (name == "--server-pid") {
            options.serverPid = std::strtol(value, nullptr, 10);
        } else if (name == "--wm-pid") {
            options.wmPid = std::strtol(value, nullptr, 10);
        } else if (name == "--vertex") {
            options.vertexTold = ParsePoint(value, options.vertex);
        } else if (name == "--marks") {
            options.marks = std::strtol(value, nullptr, 10);
        } else if (name == "--arc") {
            options.arcDegrees = std::strtol(value, nullptr, 10);
        } else if (name == "--press") {
            options.pressTold = ParsePoint(value, options.press);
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
    return options.window != 0 && (drag == "move" || drag == "turn") && options.moves > 0 &&
           options.vertexTold == options.pressTold;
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

struct Driver {
    Display* display;
    Window window;
    int shapeEvent;
    XRectangle box;  // the shape's box on the window, as the last ShapeNotify told it

    // The shape's box's top-left corner on the screen now.
    XPoint BoxOnScreen() {
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), box.x, box.y, &x, &y, &child);
        return {static_cast<short>(x), static_cast<short>(y)};
    }

    // Waits until the shape stands in its new place: a new shape when `at` is null, otherwise its box at `at`
    // on the screen, looked up at every event and every few milliseconds (a move the window manager carries
    // out may reach the client by no event of its own). False when the place was not reached in time.
    bool AwaitPlace(const XPoint* at) {
        constexpr int kRecheckMs = 2;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kShapeTimeoutMs);
        for (;;) {
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == shapeEvent && reinterpret_cast<XShapeEvent&>(event).window == window) {
                    const XShapeEvent& shape = reinterpret_cast<XShapeEvent&>(event);
                    box = {static_cast<short>(shape.x), static_cast<short>(shape.y),
                           static_cast<unsigned short>(shape.width), static_cast<unsigned short>(shape.height)};
                    if (at == nullptr) {
                        return true;
                    }
                }
            }
            if (at != nullptr) {
                const XPoint now = BoxOnScreen();
                if (now.x == at->x && now.y == at->y) {
                    return true;
                }
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                if (at != nullptr) {
                    const XPoint now = BoxOnScreen();
                    std::fprintf(stderr, "x11_move_driver: the shape stands at %d,%d, not at %d,%d\n", now.x, now.y,
                                 at->x, at->y);
                }
                return false;
            }
            pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
            poll(&descriptor, 1, at != nullptr ? kRecheckMs : static_cast<int>(left.count()));
        }
    }

    bool MoveTo(int x, int y, const XPoint* at) {
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XFlush(display);
        return AwaitPlace(at);
    }
};

// Marks dropped with Shift and a click along a line, 37 pixels apart from one to the next, so that no two
// clicks make a double-click.
void DropMarks(Display* display, XPoint from, int width, long marks) {
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    for (long mark = 0; mark < marks; ++mark) {
        const int x = from.x + 10 + static_cast<int>((mark * 37) % (width - 20));
        XTestFakeKeyEvent(display, shift, True, CurrentTime);
        XTestFakeMotionEvent(display, -1, x, from.y, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XTestFakeKeyEvent(display, shift, False, CurrentTime);
        XSync(display, False);
    }
}

// Until the client's CPU time and the X server's (when told) have stood still for half a second: both have
// taken what they were given. The client alone may stand still while it waits for a server still drawing what
// it sent, and a drag begun then waits behind all of it.
void AwaitIdle(long pid, long serverPid) {
    constexpr useconds_t kLookUs = 100000;
    double last = -1;
    for (int still = 0, looks = 0; still < 5 && looks < 1200; ++looks) {
        usleep(kLookUs);
        const double now = CpuMs(pid) + (serverPid != 0 ? CpuMs(serverPid) : 0);
        still = now == last ? still + 1 : 0;
        last = now;
    }
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    const std::size_t index = std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(index), values.end());
    return values[index];
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fputs(
            "usage: x11_move_driver [--every K] [--max-seconds S] [--pace-ms MS] [--pid PID] [--server-pid PID] "
            "[--wm-pid PID] [--vertex X,Y --press X,Y] [--arc DEGREES] [--marks N] WINDOW move|turn MOVES\n",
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
    Driver driver{display, options.window, shapeEvent + ShapeNotify, box};
    XShapeSelectInput(display, options.window, ShapeNotifyMask);
    XSelectInput(display, options.window, StructureNotifyMask);

    // The pointer comes to rest on the shape first, where the press will be.
    const XPoint boxStart = driver.BoxOnScreen();
    const int vertexX = options.vertexTold ? options.vertex.x : boxStart.x;
    const int vertexY = options.vertexTold ? options.vertex.y : boxStart.y;
    const int pressX = options.vertexTold ? options.press.x
                       : options.turn     ? static_cast<int>(vertexX + kTurnRadius)
                                          : boxStart.x + box.width / 2;
    const int pressY = options.vertexTold ? options.press.y : boxStart.y + box.height / 2;
    const double turnRadius = std::hypot(pressX - vertexX, pressY - vertexY);
    if (options.marks > 0) {
        DropMarks(display, {boxStart.x, static_cast<short>(pressY)}, box.width, options.marks);
        if (options.pid != 0) {
            AwaitIdle(options.pid, options.serverPid);
        }
    }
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
    // A triangle wave: out to one side by `reach` steps, over to the other, back.
    const auto wave = [](long step, long reach) {
        const long phase = step % (4 * reach);
        return phase < reach ? phase : phase < 3 * reach ? 2 * reach - phase : phase - 4 * reach;
    };
    long step = 0;
    auto next = [&] {
        ++step;
        if (options.turn) {
            const long turned = options.arcDegrees > 0 ? wave(step, options.arcDegrees) : step;
            const double angle = startAngle - kTurnStep * static_cast<double>(turned);
            return driver.MoveTo(vertexX + static_cast<int>(std::lround(turnRadius * std::cos(angle))),
                                 vertexY + static_cast<int>(std::lround(turnRadius * std::sin(angle))), nullptr);
        }
        // Along a horizontal line about the press point; the shape goes along.
        const long offset = wave(step, kMoveReach / kMoveStep) * kMoveStep;
        const XPoint at{static_cast<short>(boxStart.x + offset), boxStart.y};
        return driver.MoveTo(pressX + static_cast<int>(offset), pressY, &at);
    };
    // Before the clock starts the first paints fill caches; a turning drag's first round shows each pointer
    // place's face once.
    const long warmUpMoves = !options.turn ? kWarmUpMoves : options.arcDegrees > 0 ? 4 * options.arcDegrees : kTurnLap;
    for (long i = 0; i < warmUpMoves; ++i) {
        if (!next()) {
            std::fputs("x11_move_driver: a warm-up move did not stand in its place\n", stderr);
            return kFail;
        }
    }

    PrintMemory(options, "before");
    const double cpuBefore = options.pid != 0 ? CpuMs(options.pid) : 0;
    const double serverBefore = options.serverPid != 0 ? CpuMs(options.serverPid) : 0;
    const double wmBefore = options.wmPid != 0 ? CpuMs(options.wmPid) : 0;
    const auto pace = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double, std::milli>(options.paceMs));
    const auto start = std::chrono::steady_clock::now();
    auto sent = start - pace;
    std::vector<double> latencies;
    latencies.reserve(static_cast<std::size_t>(options.moves));
    long made = 0;
    long late = 0;  // moves whose input could not go at its time: the previous one stood too late
    double seconds = 0;
    for (; made < options.moves; ++made) {
        const auto due = sent + pace;
        if (std::chrono::steady_clock::now() < due) {
            std::this_thread::sleep_until(due);
        } else if (made > 0 && options.paceMs > 0) {
            ++late;
        }
        sent = std::chrono::steady_clock::now();
        if (!next()) {
            std::fprintf(stderr, "x11_move_driver: move %ld did not stand in its place\n", made + 1);
            return kFail;
        }
        const auto stood = std::chrono::steady_clock::now();
        latencies.push_back(std::chrono::duration<double, std::milli>(stood - sent).count());
        seconds = std::chrono::duration<double>(stood - start).count();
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
    const double wm = options.wmPid != 0 ? CpuMs(options.wmPid) - wmBefore : 0;
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    double total = 0;
    for (const double latency : latencies) {
        total += latency;
    }
    std::printf(
        "moves %ld\nseconds %.3f\nwall_ms_per_move %.4f\nwall_ms_median %.4f\nwall_ms_p95 %.4f\nlate_moves %ld\n", made,
        seconds, total / static_cast<double>(made), Percentile(latencies, 0.5), Percentile(latencies, 0.95), late);
    if (options.pid != 0) {
        std::printf("cpu_ms_per_move %.4f\n", cpu / static_cast<double>(made));
    }
    if (options.serverPid != 0) {
        std::printf("server_cpu_ms_per_move %.4f\n", server / static_cast<double>(made));
    }
    if (options.wmPid != 0) {
        std::printf("wm_cpu_ms_per_move %.4f\n", wm / static_cast<double>(made));
    }
    PrintMemory(options, "after");
    XCloseDisplay(display);
    return 0;
}
