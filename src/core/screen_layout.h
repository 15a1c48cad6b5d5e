#pragma once
// Where things lie among the monitors: the box that bounds them, the monitor under a point or nearest to it,
// whether a ruler can still be seen, and the shift that brings one back onto a monitor.

#include "core/forms.h"
#include "core/platform.h"

namespace ortelo {

// Sets the screen's box to the one that bounds its monitors.
void BoundMonitors(VirtualScreen& screen);

// The index of the monitor the point lies on, else of the one nearest to it; -1 where there is none.
int MonitorNearest(const VirtualScreen& screen, double x, double y);

// A point in twips, unrounded: a ruler's corners keep their places beyond a Long's range, where the rounded
// ones saturate.
struct TwipPoint {
    double x = 0;
    double y = 0;
};

// True when some part of the convex quadrilateral lies on one of the monitors.
bool OnSomeMonitor(const VirtualScreen& screen, const TwipPoint (&corners)[4]);

// Where the vertex goes for the least move that puts the ruler's bounding box inside the monitor; along an axis
// on which the box is larger than the monitor, where it centres the box there. The corners are given from the
// vertex, so that neither a far vertex nor a long ruler loses a twip of the place it comes to.
TwipPoint VertexOnMonitor(const Monitor& monitor, TwipPoint vertex, const TwipPoint (&offsets)[4]);

// A loaded window, placed by its outer corner and sized by its inner area with the frame on top, that lies on no
// monitor any more comes onto the one nearest to its middle, as little moved as that allows.
void KeepOnMonitors(const VirtualScreen& screen, WindowState& window, FrameExtent frame);

}  // namespace ortelo
