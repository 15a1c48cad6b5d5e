#pragma once
// The ruler's window: the box that bounds the ruler's shape, placed among the monitors, while the core counts
// from the primary monitor's top-left corner across a surface that covers every monitor.

#include "core/platform.h"

namespace ortelo {

// Pixels a 2-pixel outline can stand beyond the shape's corners.
constexpr Long kOutlineReach = 2;

// The surface the core draws on, in pixels: it covers every monitor, from the top-left corner of the box that
// bounds them.
struct WindowCover {
    PointL origin;  // from the primary monitor's top-left corner
    Long width;
    Long height;
};

WindowCover CoverOf(const ScreenRect& bounds, Single twipsPerPixelX, Single twipsPerPixelY);

// The ruler window: the corners' box with the outline's reach. Where the box is not too large and shows on the
// cover, it is the window as it is, standing out past the monitors where the ruler does, so that a move by whole
// pixels leaves the window's size, its shape and its face as they were and the system only moves it. A box that
// is too large (larger than the system moves whole, or so large that memory and the face's cost grow with it
// beyond the monitors'), or that shows on none of the cover, is cut to the cover, so that a huge or far ruler
// costs no more than the monitors can show. A cut window is never empty: a ruler that lies off the cover gets
// one pixel at the cover's nearest edge, and the shape of the ruler, which lies outside it, shows nothing there.
struct WindowShape {
    PointL origin;  // the window's top-left corner, in pixels from the primary monitor's
    Long width;
    Long height;
    PointL corners[4];  // pixels from the window's top-left corner
};

// The window of the ruler whose corners lie there, in pixels from the primary monitor's top-left corner, on a
// system that moves windows up to `largestMoved` whole. A corner far off in a huge ruler stays far off instead of
// wrapping round.
WindowShape ShapeOnWindow(const PointL (&corners)[4], const WindowCover& cover, const PixelSize& largestMoved);

// The same window size and the same shape on it: a window that only moved.
bool SameShape(const WindowShape& a, const WindowShape& b);

}  // namespace ortelo
