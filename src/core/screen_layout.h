#pragma once
// Where things lie among the monitors: the box that bounds them, the monitor under a point or nearest to it,
// whether a ruler can still be seen, and the shift that brings one back onto a monitor.

#include "core/platform.h"

namespace ortelo {

// Sets the screen's box to the one that bounds its monitors.
void BoundMonitors(VirtualScreen& screen);

// The index of the monitor the point lies on, else of the one nearest to it; -1 where there is none.
int MonitorNearest(const VirtualScreen& screen, double x, double y);

// True when some part of the convex quadrilateral lies on one of the monitors.
bool OnSomeMonitor(const VirtualScreen& screen, const PointL (&corners)[4]);

struct Shift {
    double x = 0;
    double y = 0;
};

// The least shift that puts the quadrilateral's bounding box inside the monitor; along an axis on which the
// box is larger than the monitor, the shift centres it there instead.
Shift OntoMonitor(const Monitor& monitor, const PointL (&corners)[4]);

}  // namespace ortelo
