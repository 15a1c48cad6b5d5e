// x11_start_driver: starts a program again and again and reports how long each start takes until its window's
// face is on the screen: from the fork until the viewable, shaped window of that name shows one colour, and
// not the bare screen's, at five points of its shape's middle line, halfway between the labels of a
// horizontal ruler's tenths.
//
//   x11_start_driver --name NAME [--starts N] PROGRAM [ARGUMENT...]
//
//   --name NAME    the window's name (WM_NAME) whose shaped window is the face
//   --starts N     how many starts, 5 by default; each ends its program before the next begins
//
// One figure a line, "name value". Exit status: 0 measured, 1 a start failed, 2 a wrong command line.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kFail = 1;
constexpr int kUsage = 2;
constexpr auto kStartTimeout = std::chrono::seconds(30);

// The viewable window of that name anywhere under the root (a window manager may have framed it), or 0.
Window Named(Display* display, Window parent, const std::string& name) {
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOfParent, &children, &count)) {
        return 0;
    }
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        char* title = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &title) && title != nullptr && name == title &&
            XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
            found = children[i];
        } else {
            found = Named(display, children[i], name);
        }
        if (title != nullptr) {
            XFree(title);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

unsigned long PixelAt(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

bool FaceShows(Display* display, Window window, unsigned long bare) {
    int count = 0;
    int ordering = 0;
    XRectangle* rectangles = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
    if (rectangles == nullptr || count == 0) {
        return false;
    }
    int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
    for (int i = 0; i < count; ++i) {
        left = std::min(left, static_cast<int>(rectangles[i].x));
        top = std::min(top, static_cast<int>(rectangles[i].y));
        right = std::max(right, rectangles[i].x + rectangles[i].width);
        bottom = std::max(bottom, rectangles[i].y + rectangles[i].height);
    }
    XFree(rectangles);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), left, (top + bottom) / 2, &x, &y, &child);
    unsigned long first = 0;
    for (const double along : {0.15, 0.35, 0.55, 0.75, 0.95}) {
        const unsigned long pixel = PixelAt(display, x + static_cast<int>((right - left) * along), y);
        if (pixel == bare || (along > 0.15 && pixel != first)) {
            return false;
        }
        first = pixel;
    }
    return true;
}

// Windows come and go while the tree is walked: one gone between two requests is no failure.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// Milliseconds from the fork until the face shows; negative when it did not within the timeout.
double TimeOneStart(Display* display, const std::string& name, char** program) {
    const unsigned long bare = PixelAt(display, 0, 0);
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_RDWR);
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(program[0], program);
        _exit(127);
    }
    double shown = -1;
    while (child > 0 && std::chrono::steady_clock::now() - started < kStartTimeout) {
        const Window window = Named(display, DefaultRootWindow(display), name);
        if (window != 0 && FaceShows(display, window, bare)) {
            shown = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            break;
        }
        usleep(1000);
    }
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    // Its windows are gone before the next start looks for one of the same name.
    while (Named(display, DefaultRootWindow(display), name) != 0) {
        usleep(10000);
    }
    return shown;
}

}  // namespace

int main(int argc, char** argv) {
    std::string name;
    long starts = 5;
    int i = 1;
    for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
        if (std::strcmp(argv[i], "--name") == 0) {
            name = argv[i + 1];
        } else if (std::strcmp(argv[i], "--starts") == 0) {
            starts = std::strtol(argv[i + 1], nullptr, 10);
        } else {
            break;
        }
    }
    if (name.empty() || starts <= 0 || i >= argc) {
        std::fputs("usage: x11_start_driver --name NAME [--starts N] PROGRAM [ARGUMENT...]\n", stderr);
        return kUsage;
    }
    Display* display = XOpenDisplay(nullptr);
    int shapeEvent = 0;
    int shapeError = 0;
    if (display == nullptr || !XShapeQueryExtension(display, &shapeEvent, &shapeError)) {
        std::fputs("x11_start_driver: no X display with the shape extension\n", stderr);
        return kFail;
    }
    XSetErrorHandler(IgnoreError);
    std::vector<double> times;
    for (long start = 0; start < starts; ++start) {
        const double ms = TimeOneStart(display, name, argv + i);
        if (ms < 0) {
            std::fprintf(stderr, "x11_start_driver: start %ld: the face did not show\n", start + 1);
            return kFail;
        }
        std::printf("start_ms_%ld %.1f\n", start + 1, ms);
        times.push_back(ms);
    }
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    std::printf("starts %zu\nstart_ms_median %.1f\n", times.size(), times[times.size() / 2]);
    XCloseDisplay(display);
    return 0;
}
