#include "core/window_shape.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

namespace ortelo {

namespace {

Long ToWindow(Long value, Long origin) {
    return static_cast<Long>(std::clamp<long long>(static_cast<long long>(value) - origin, INT32_MIN, INT32_MAX));
}

// The span [low, high] of the corners with the outline's reach, cut to [start, start + length): at least one
// pixel, at the nearest end where the two do not meet. The start and the length.
std::pair<Long, Long> CutSpan(long long low, long long high, Long start, Long length) {
    const long long end = static_cast<long long>(start) + std::max<Long>(length, 1);
    const long long first = std::clamp<long long>(low - kOutlineReach, start, end - 1);
    const long long last = std::clamp<long long>(high + kOutlineReach, first, end - 1);
    return {static_cast<Long>(first), static_cast<Long>(last - first + 1)};
}

}  // namespace

// As the core's window state becomes the window's place, so that the two always agree.
WindowCover CoverOf(const ScreenRect& bounds, Single twipsPerPixelX, Single twipsPerPixelY) {
    const auto pixels = [](Single twips, Single twipsPerPixel) {
        return ToLong(twips / static_cast<double>(twipsPerPixel));
    };
    return {{pixels(bounds.left, twipsPerPixelX), pixels(bounds.top, twipsPerPixelY)},
            pixels(bounds.width, twipsPerPixelX),
            pixels(bounds.height, twipsPerPixelY)};
}

WindowShape ShapeOnWindow(const PointL (&corners)[4], const WindowCover& cover) {
    long long left = corners[0].x;
    long long top = corners[0].y;
    long long right = left;
    long long bottom = top;
    for (const PointL& corner : corners) {
        left = std::min<long long>(left, corner.x);
        top = std::min<long long>(top, corner.y);
        right = std::max<long long>(right, corner.x);
        bottom = std::max<long long>(bottom, corner.y);
    }
    WindowShape shape;
    std::tie(shape.origin.x, shape.width) = CutSpan(left, right, cover.origin.x, cover.width);
    std::tie(shape.origin.y, shape.height) = CutSpan(top, bottom, cover.origin.y, cover.height);
    for (int i = 0; i < 4; ++i) {
        shape.corners[i] = {ToWindow(corners[i].x, shape.origin.x), ToWindow(corners[i].y, shape.origin.y)};
    }
    return shape;
}

bool SameShape(const WindowShape& a, const WindowShape& b) {
    if (a.width != b.width || a.height != b.height) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (a.corners[i].x != b.corners[i].x || a.corners[i].y != b.corners[i].y) {
            return false;
        }
    }
    return true;
}

}  // namespace ortelo
