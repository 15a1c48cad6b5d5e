#pragma once
// The ruler's shape on its window, which covers every monitor from the top-left corner of the box that bounds
// them, while the core counts from the primary monitor's.

#include "core/platform.h"

namespace ortelo {

// Pixels a 2-pixel outline can stand beyond the shape's corners.
constexpr Long kOutlineReach = 2;

struct WindowShape {
    PointL corners[4];  // pixels from the window's top-left corner
    // The corners' box with the outline's reach: the face shows nowhere else. Right and bottom are the last
    // column and row in it.
    Long left;
    Long top;
    Long right;
    Long bottom;
};

// The window in pixels: it covers every monitor, from the top-left corner of the box that bounds them.
struct WindowCover {
    PointL origin;  // from the primary monitor's top-left corner
    Long width;
    Long height;
};

WindowCover CoverOf(const ScreenRect& bounds, Single twipsPerPixelX, Single twipsPerPixelY);

// The corners, in pixels from the primary monitor's top-left corner, on a window whose top-left corner lies
// at the origin, left of and above the primary's or on it. A corner far off in a huge ruler stays far off
// instead of wrapping round.
WindowShape ShapeOnWindow(const PointL (&corners)[4], PointL origin);

}  // namespace ortelo
