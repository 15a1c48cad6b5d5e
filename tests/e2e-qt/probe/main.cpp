// x11_probe: looks at the real ortelo on an X server from outside.
//
//   x11_probe shape WINDOW                      the window's X shape: rectangles, bounding box, area
//   x11_probe expect WINDOW [OPTIONS] STEP...   the X shape is exactly the polygon the core gives for the
//                                               same start and input (replay.h), and the screen shows its
//                                               face: ticks and labels dark, marks red, the gaps light
//     --arg TEXT    the command line after the program's name
//     --tpp N       twips per pixel (15)
//
// Exit status 0 when everything holds, 1 when something does not, 2 for a bad command line.

// Qt's and the core's headers first: Xlib's macros (Status, None, ShiftMask) would break them.
#include <QPolygon>
#include <QRegion>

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

// The sizes of the face's labels, in twips: half a digit's width, and the part of a label around its middle.
constexpr double kHalfDigitTwips = 90;
constexpr double kLabelMiddleTwips = 60;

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
struct Screen {
    XImage* image = nullptr;
    int width = 0;
    int height = 0;
    unsigned long Pixel(int x, int y) const { return XGetPixel(image, x, y); }
    int Grey(int x, int y) const {
        const unsigned long p = Pixel(x, y);
        return static_cast<int>((((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)) / 3);
    }
    bool Red(int x, int y) const {
        const unsigned long p = Pixel(x, y);
        return ((p >> 16) & 255) > 200 && ((p >> 8) & 255) < 80 && (p & 255) < 80;
    }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

int Failures(const char* what, int bad, int total) {
    std::printf("%s: %d of %d as expected\n", what, total - bad, total);
    return bad * 50 > total ? 1 : 0;  // a line drawn a pixel aside of its rounding may miss a few
}

// Every tick, label and mark the core drew where the shape lets it show.
int CheckFace(Display* display, Window window, const Replay& replay, const QRegion& shape) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    Screen screen;
    screen.width = attributes.width;
    screen.height = attributes.height;
    screen.image = XGetImage(display, window, 0, 0, static_cast<unsigned>(screen.width),
                             static_cast<unsigned>(screen.height), AllPlanes, ZPixmap);
    if (screen.image == nullptr) {
        std::puts("the window's pixels could not be read");
        return 1;
    }
    const double tpp = replay.platform.screen.twipsPerPixelX;
    // Well inside: one pixel of rounding either way still falls in the shape.
    const QRegion inner = shape.intersected(shape.translated(2, 0))
                              .intersected(shape.translated(-2, 0))
                              .intersected(shape.translated(0, 2))
                              .intersected(shape.translated(0, -2));
    int tickTotal = 0;
    int tickBad = 0;
    int labelTotal = 0;
    int labelBad = 0;
    int pen = 1;
    for (const ortelo::DrawCall& call : replay.platform.canvas.calls) {
        if (call.kind == ortelo::DrawCall::PenWidth) {
            pen = call.penWidth;
        } else if (call.kind == ortelo::DrawCall::Line && pen == 1) {
            const int x = static_cast<int>(std::lround((call.x1 + call.x2) / 2 / tpp));
            const int y = static_cast<int>(std::lround((call.y1 + call.y2) / 2 / tpp));
            if (screen.Inside(x, y) && inner.contains(QPoint(x, y))) {
                ++tickTotal;
                int darkest = 255;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        darkest = std::min(darkest, screen.Inside(x + dx, y + dy) ? screen.Grey(x + dx, y + dy) : 255);
                    }
                }
                tickBad += darkest < 100 ? 0 : 1;
            }
        } else if (call.kind == ortelo::DrawCall::Print) {
            // The label's box is centred on the ruler's middle line whatever the font measures.
            const double width = call.text.size() * ortelo::FakeCanvas::kCharWidth;
            const int x = static_cast<int>(std::lround((call.x1 + width / 2) / tpp));
            const int y = static_cast<int>(std::lround((call.y1 + ortelo::FakeCanvas::kTextHeight / 2) / tpp));
            // A label cut by the ruler's end shows too little of itself to count.
            const int halfDigit = static_cast<int>(std::lround(kHalfDigitTwips / tpp));
            if (screen.Inside(x, y) && inner.contains(QPoint(x - halfDigit, y)) &&
                inner.contains(QPoint(x + halfDigit, y))) {
                ++labelTotal;
                // Around the label's middle, which may fall between two digits: four pixels each way at 96 DPI.
                const int around = static_cast<int>(std::lround(kLabelMiddleTwips / tpp));
                int dark = 0;
                for (int dy = -around; dy <= around; ++dy) {
                    for (int dx = -around; dx <= around; ++dx) {
                        dark += screen.Inside(x + dx, y + dy) && screen.Grey(x + dx, y + dy) < 100 ? 1 : 0;
                    }
                }
                labelBad += dark >= 3 ? 0 : 1;
            }
        }
    }
    int status = 0;
    status |= tickTotal == 0 ? 1 : Failures("ticks dark", tickBad, tickTotal);
    status |= labelTotal == 0 ? 1 : Failures("labels dark", labelBad, labelTotal);
    // Between the top ticks and the labels the face is bare.
    const QRect box = shape.boundingRect();
    int light = 0;
    int bare = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (screen.Inside(x, y) && inner.contains(QPoint(x, y))) {
                ++bare;
                light += screen.Grey(x, y) > 180 ? 1 : 0;
            }
        }
    }
    std::printf("face light: %d of %d pixels\n", light, bare);
    status |= light * 2 > bare ? 0 : 1;
    const std::vector<ortelo::LineControl>& marks = replay.program.form3.Line1;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        if (!marks[i].visible) {
            continue;
        }
        const int x = static_cast<int>(std::lround((marks[i].x1 + marks[i].x2) / 2 / tpp));
        const int y = static_cast<int>(std::lround((marks[i].y1 + marks[i].y2) / 2 / tpp));
        bool red = false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                red = red || (screen.Inside(x + dx, y + dy) && screen.Red(x + dx, y + dy));
            }
        }
        std::printf("mark %zu at %d,%d: %s\n", i, x, y, red ? "red" : "not red");
        status |= red ? 0 : 1;
    }
    XDestroyImage(screen.image);
    return status;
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
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    Replay replay(attributes.width, attributes.height, static_cast<ortelo::Single>(tpp), commandLine);
    for (const std::string& step : steps) {
        if (!replay.Run(step)) {
            std::fprintf(stderr, "x11_probe: cannot read the step %s\n", step.c_str());
            return 2;
        }
    }
    QPolygon polygon(4);
    for (int i = 0; i < 4; ++i) {
        polygon.setPoint(i, replay.platform.shape[i].x, replay.platform.shape[i].y);
    }
    const QRegion expected(polygon, Qt::OddEvenFill);
    const QRegion real = ShapeOf(display, window);
    Describe("real shape", real);
    Describe("expected shape", expected);
    const long long differing = Area(real.xored(expected));
    std::printf("pixels that differ: %lld; angle %g\n", differing, static_cast<double>(replay.program.m.RulerAngle));
    int status = differing == 0 ? 0 : 1;
    status |= CheckFace(display, window, replay, real);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: x11_probe shape|expect WINDOW [OPTIONS] [STEP...]\n", stderr);
        return 2;
    }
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
