#include "core/screen_layout.h"

#include <algorithm>
#include <cmath>

namespace ortelo {

namespace {

double Right(const Monitor& monitor) {
    return static_cast<double>(monitor.place.left) + monitor.place.width;
}

double Bottom(const Monitor& monitor) {
    return static_cast<double>(monitor.place.top) + monitor.place.height;
}

// How far the point lies from the monitor's rectangle; 0 on it.
double DistanceTo(const Monitor& monitor, double x, double y) {
    const double dx = std::max({monitor.place.left - x, 0.0, x - Right(monitor)});
    const double dy = std::max({monitor.place.top - y, 0.0, y - Bottom(monitor)});
    return std::hypot(dx, dy);
}

bool Contains(const Monitor& monitor, double x, double y) {
    return x >= monitor.place.left && x < Right(monitor) && y >= monitor.place.top && y < Bottom(monitor);
}

// The projections of the rectangle and of the quadrilateral on the axis (ax, ay) overlap.
bool OverlapOn(double ax, double ay, const Monitor& monitor, const TwipPoint (&corners)[4]) {
    if (ax == 0 && ay == 0) {
        return true;  // the edge of a ruler folded to nothing separates nothing
    }
    double rectLow = INFINITY;
    double rectHigh = -INFINITY;
    for (const double x : {static_cast<double>(monitor.place.left), Right(monitor)}) {
        for (const double y : {static_cast<double>(monitor.place.top), Bottom(monitor)}) {
            rectLow = std::min(rectLow, x * ax + y * ay);
            rectHigh = std::max(rectHigh, x * ax + y * ay);
        }
    }
    double low = INFINITY;
    double high = -INFINITY;
    for (const TwipPoint& corner : corners) {
        const double along = corner.x * ax + corner.y * ay;
        low = std::min(low, along);
        high = std::max(high, along);
    }
    return low < rectHigh && high > rectLow;
}

// Where the vertex goes along one axis so that the span it carries, from `low` to `high` about it, lies inside
// [from, to], or is centred on it when longer; computed from the span itself wherever the vertex moves, so that
// a vertex far beyond the monitors leaves no rounding of its own behind.
double VertexInto(double vertex, double low, double high, double from, double to) {
    if (high - low > to - from) {
        return (from + to) / 2 - (low + high) / 2;
    }
    if (vertex + low < from) {
        return from - low;
    }
    if (vertex + high > to) {
        return to - high;
    }
    return vertex;
}

}  // namespace

void BoundMonitors(VirtualScreen& screen) {
    if (screen.monitors.empty()) {
        return;
    }
    double left = INFINITY;
    double top = INFINITY;
    double right = -INFINITY;
    double bottom = -INFINITY;
    for (const Monitor& monitor : screen.monitors) {
        left = std::min(left, static_cast<double>(monitor.place.left));
        top = std::min(top, static_cast<double>(monitor.place.top));
        right = std::max(right, Right(monitor));
        bottom = std::max(bottom, Bottom(monitor));
    }
    screen.bounds = {ToSingle(left), ToSingle(top), ToSingle(right - left), ToSingle(bottom - top)};
}

int MonitorNearest(const VirtualScreen& screen, double x, double y) {
    int nearest = -1;
    double best = INFINITY;
    for (std::size_t i = 0; i < screen.monitors.size(); ++i) {
        const Monitor& monitor = screen.monitors[i];
        if (Contains(monitor, x, y)) {
            return static_cast<int>(i);
        }
        const double distance = DistanceTo(monitor, x, y);
        if (nearest < 0 || distance < best) {
            nearest = static_cast<int>(i);
            best = distance;
        }
    }
    return nearest;
}

// Two convex shapes meet unless one of their edge directions separates them: the rectangle's two axes and the
// normals of the quadrilateral's first two edges (a rectangle's other edges are parallel to these).
bool OnSomeMonitor(const VirtualScreen& screen, const TwipPoint (&corners)[4]) {
    const double ex = corners[1].x - corners[0].x;
    const double ey = corners[1].y - corners[0].y;
    const double fx = corners[3].x - corners[0].x;
    const double fy = corners[3].y - corners[0].y;
    for (const Monitor& monitor : screen.monitors) {
        if (OverlapOn(1, 0, monitor, corners) && OverlapOn(0, 1, monitor, corners) &&
            OverlapOn(-ey, ex, monitor, corners) && OverlapOn(-fy, fx, monitor, corners)) {
            return true;
        }
    }
    return false;
}

TwipPoint VertexOnMonitor(const Monitor& monitor, TwipPoint vertex, const TwipPoint (&offsets)[4]) {
    double left = INFINITY;
    double top = INFINITY;
    double right = -INFINITY;
    double bottom = -INFINITY;
    for (const TwipPoint& offset : offsets) {
        left = std::min(left, offset.x);
        top = std::min(top, offset.y);
        right = std::max(right, offset.x);
        bottom = std::max(bottom, offset.y);
    }
    return {VertexInto(vertex.x, left, right, monitor.place.left, Right(monitor)),
            VertexInto(vertex.y, top, bottom, monitor.place.top, Bottom(monitor))};
}

void KeepOnMonitors(const VirtualScreen& screen, WindowState& window, FrameExtent frame) {
    if (!window.loaded) {
        return;
    }
    const double width = static_cast<double>(window.width) + frame.width;
    const double height = static_cast<double>(window.height) + frame.height;
    const TwipPoint offsets[4] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    const TwipPoint corner{window.left, window.top};
    TwipPoint corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = {corner.x + offsets[i].x, corner.y + offsets[i].y};
    }
    if (OnSomeMonitor(screen, corners)) {
        return;
    }
    const int nearest = MonitorNearest(screen, corner.x + width / 2, corner.y + height / 2);
    if (nearest < 0) {
        return;
    }
    const TwipPoint placed = VertexOnMonitor(screen.monitors[static_cast<std::size_t>(nearest)], corner, offsets);
    window.left = ToSingle(placed.x);
    window.top = ToSingle(placed.y);
}

}  // namespace ortelo
