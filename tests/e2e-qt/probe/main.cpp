// x11_probe: looks at the real ortelo on an X server from outside.
//
//   x11_probe shape WINDOW                      the window's X shape: rectangles, bounding box, area
//   x11_probe expect WINDOW [OPTIONS] STEP...   the window is the box of the ruler the core gives for the
//                                               same start and input (replay.h), its X shape exactly the
//                                               ruler's polygon, and it shows inside it, pixel for pixel,
//                                               the face the program's canvas paints for that state
//     --arg TEXT    the command line after the program's name
//     --tpp N       twips per pixel (15)
//
// Exit status 0 when everything holds, 1 when something does not, 2 for a bad command line.

// Qt's and the core's headers first: Xlib's macros (Status, None, ShiftMask) would break them.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include "backends/qt/display_platform.h"
#include "core/window_shape.h"
#include "tests/e2e-qt/probe/replay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using ortelo::probe::Replay;

QRegion ShapeOf(Display* display, Window window) {
    int count = 0;
    int ordering = 0;
    XRectangle* rectangles = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
    QRegion region;
    for (int i = 0; i < count; ++i) {
        region += QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height);
    }
    XFree(rectangles);
    return region;
}

long long Area(const QRegion& region) {
    long long area = 0;
    for (const QRect& rect : region) {
        area += static_cast<long long>(rect.width()) * rect.height();
    }
    return area;
}

void Describe(const char* what, const QRegion& region) {
    const QRect box = region.boundingRect();
    std::printf("%s: %d rectangles, bounding box %d,%d %dx%d, area %lld\n", what, region.rectCount(), box.x(), box.y(),
                box.width(), box.height(), Area(region));
}

// The screen's pixels as grey levels and red-ness, read once for the whole check.
// A few single pixels at the shape's corners and in the labels' anti-aliasing come out otherwise on the screen than
// in an image; a tick, an outline or a label a pixel off changes dozens.
constexpr long long kPixelsAllowedToDiffer = 4;

// The face the window shows inside its shape, pixel for pixel, against the one the program's own canvas paints
// for the replayed state: a tick, an outline or a label a pixel off, or a mark missing, is a difference.
int CheckFace(Display* display, Window window, Replay& replay, const ortelo::WindowShape& box, const QRegion& shape) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    // The window's part on the screen: beyond it nobody sees a pixel, and X reads none.
    const int screen = DefaultScreen(display);
    const QRect visible =
        QRect(0, 0, attributes.width, attributes.height) &
        QRect(-box.origin.x, -box.origin.y, DisplayWidth(display, screen), DisplayHeight(display, screen));
    XImage* shown = visible.isEmpty()
                        ? nullptr
                        : XGetImage(display, window, visible.x(), visible.y(), static_cast<unsigned>(visible.width()),
                                    static_cast<unsigned>(visible.height()), AllPlanes, ZPixmap);
    if (shown == nullptr) {
        std::puts("the window's pixels could not be read");
        return 1;
    }
    QImage painted(attributes.width, attributes.height, QImage::Format_RGB32);
    {
        ortelo::FacePicture face;
        replay.platform.face.Picture(box, replay.program.MarkLines(), face);
        QPainter painter(&painted);
        replay.platform.face.Paint(painter, face, painted.size());
    }
    long long compared = 0;
    long long differing = 0;
    QRect differences;
    for (const QRect& rect : shape) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (!visible.contains(x, y)) {
                    continue;
                }
                ++compared;
                const unsigned long pixel = XGetPixel(shown, x - visible.x(), y - visible.y()) & 0xFFFFFF;
                if (pixel != (painted.pixel(x, y) & 0xFFFFFFu)) {
                    if (differing < 5) {
                        std::printf("at %d,%d the window shows %06lx, the canvas paints %06x\n", x, y, pixel,
                                    painted.pixel(x, y) & 0xFFFFFFu);
                    }
                    ++differing;
                    differences |= QRect(x, y, 1, 1);
                }
            }
        }
    }
    XDestroyImage(shown);
    std::printf("face: %lld of %lld pixels as the program's canvas paints them", compared - differing, compared);
    if (differing > 0) {
        std::printf("; those that differ lie in %d,%d %dx%d", differences.x(), differences.y(), differences.width(),
                    differences.height());
    }
    std::puts("");
    return compared > 0 && differing <= kPixelsAllowedToDiffer ? 0 : 1;
}

int Expect(Display* display, Window window, int argc, char** argv) {
    std::string commandLine;
    double tpp = 15;
    std::vector<std::string> steps;
    for (int i = 0; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--arg" && i + 1 < argc) {
            commandLine = argv[++i];
        } else if (option == "--tpp" && i + 1 < argc) {
            tpp = std::atof(argv[++i]);
        } else {
            steps.push_back(option);
        }
    }
    // The primary monitor is the X screen, from its top-left corner.
    const int screen = DefaultScreen(display);
    Replay replay(DisplayWidth(display, screen), DisplayHeight(display, screen), static_cast<ortelo::Single>(tpp),
                  commandLine);
    for (const std::string& step : steps) {
        if (!replay.Run(step)) {
            std::fprintf(stderr, "x11_probe: cannot read the step %s\n", step.c_str());
            return 2;
        }
    }
    const auto& corners = replay.platform.shape;
    const ortelo::WindowShape box = ortelo::ShapeOnWindow(
        {corners[0], corners[1], corners[2], corners[3]},
        {{0, 0}, DisplayWidth(display, screen), DisplayHeight(display, screen)}, replay.platform.LargestMovedWindow());
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    int left = 0;
    int top = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, RootWindow(display, screen), 0, 0, &left, &top, &child);
    std::printf("window %d,%d %dx%d; the ruler's box %d,%d %dx%d\n", left, top, attributes.width, attributes.height,
                box.origin.x, box.origin.y, box.width, box.height);
    int status =
        left == box.origin.x && top == box.origin.y && attributes.width == box.width && attributes.height == box.height
            ? 0
            : 1;
    QPolygon polygon(4);
    for (int i = 0; i < 4; ++i) {
        polygon.setPoint(i, box.corners[i].x, box.corners[i].y);
    }
    const QRegion expected(polygon, Qt::OddEvenFill);
    const QRegion real = ShapeOf(display, window);
    Describe("real shape", real);
    Describe("expected shape", expected);
    const long long differing = Area(real.xored(expected));
    std::printf("pixels that differ: %lld; angle %g\n", differing, static_cast<double>(replay.program.m.RulerAngle));
    status |= differing == 0 ? 0 : 1;
    status |= CheckFace(display, window, replay, box, real);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: x11_probe shape|expect WINDOW [OPTIONS] [STEP...]\n", stderr);
        return 2;
    }
    // The program's own font and palette, from a Qt application on the same display, chosen as it chooses.
    ortelo::qt::ChooseDisplayPlatform();
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, argv);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("x11_probe: no X display\n", stderr);
        return 2;
    }
    const std::string command = argv[1];
    const Window window = std::strtoul(argv[2], nullptr, 0);
    int status = 2;
    if (command == "shape") {
        Describe("shape", ShapeOf(display, window));
        status = 0;
    } else if (command == "expect") {
        status = Expect(display, window, argc - 3, argv + 3);
    }
    XCloseDisplay(display);
    return status;
}
