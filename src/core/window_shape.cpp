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

// A box of pixels, both ends included.
struct Box {
    long long left, top, right, bottom;
};

// The box may be the window as it is. Its image and the face drawn into it are what a move costs: at most twice
// the cover's area, and neither side longer than twice the cover's longer one, a window costs at most about twice
// what the monitors' own surface would. That still holds a ruler as long as the monitors' diagonal, at any angle,
// where they are laid out less than about 3.7 times as wide as tall (or as tall as wide). It must touch the cover
// too: a window beyond it shows nothing, and one far off would lie where the system's coordinates no longer reach.
bool Uncut(const Box& box, const WindowCover& cover, const PixelSize& largestMoved) {
    const long long width = box.right - box.left + 1;
    const long long height = box.bottom - box.top + 1;
    const long long longestSide = 2LL * std::max(cover.width, cover.height);
    const double area = static_cast<double>(width) * static_cast<double>(height);
    return width <= largestMoved.width && height <= largestMoved.height && width <= longestSide &&
           height <= longestSide && area <= 2.0 * cover.width * cover.height && box.right >= cover.origin.x &&
           box.left < static_cast<long long>(cover.origin.x) + cover.width && box.bottom >= cover.origin.y &&
           box.top < static_cast<long long>(cover.origin.y) + cover.height;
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

WindowShape ShapeOnWindow(const PointL (&corners)[4], const WindowCover& cover, const PixelSize& largestMoved) {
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
    const Box box{left - kOutlineReach, top - kOutlineReach, right + kOutlineReach, bottom + kOutlineReach};
    WindowShape shape;
    if (Uncut(box, cover, largestMoved)) {
        shape.origin = {static_cast<Long>(box.left), static_cast<Long>(box.top)};
        shape.width = static_cast<Long>(box.right - box.left + 1);
        shape.height = static_cast<Long>(box.bottom - box.top + 1);
    } else {
        std::tie(shape.origin.x, shape.width) = CutSpan(left, right, cover.origin.x, cover.width);
        std::tie(shape.origin.y, shape.height) = CutSpan(top, bottom, cover.origin.y, cover.height);
    }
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
