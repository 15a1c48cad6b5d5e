#include "core/window_shape.h"

#include <algorithm>
#include <cstdint>

namespace ortelo {

namespace {

Long ToWindow(Long value, Long origin) {
    return static_cast<Long>(std::clamp<long long>(static_cast<long long>(value) - origin, INT32_MIN, INT32_MAX));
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

WindowShape ShapeOnWindow(const PointL (&corners)[4], PointL origin) {
    WindowShape shape;
    for (int i = 0; i < 4; ++i) {
        shape.corners[i] = {ToWindow(corners[i].x, origin.x), ToWindow(corners[i].y, origin.y)};
    }
    Long left = shape.corners[0].x;
    Long top = shape.corners[0].y;
    Long right = left;
    Long bottom = top;
    for (const PointL& corner : shape.corners) {
        left = std::min(left, corner.x);
        top = std::min(top, corner.y);
        right = std::max(right, corner.x);
        bottom = std::max(bottom, corner.y);
    }
    shape.left = left - kOutlineReach;
    shape.top = top - kOutlineReach;
    shape.right = right + kOutlineReach;
    shape.bottom = bottom + kOutlineReach;
    return shape;
}

}  // namespace ortelo
