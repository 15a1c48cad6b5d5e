#pragma once
// The monitors as the display server lays them out, with the physical size each one reports.

#include "core/platform.h"

namespace ortelo::qt {

// Every monitor, the primary first, in twips at the given pixel size from the primary's top-left corner; the
// ruler's face is drawn at the primary's DPI on each of them, since one window covers them all. Nothing
// while the application knows no screen.
VirtualScreen ReadScreens(Single twipsPerPixelX, Single twipsPerPixelY);

}  // namespace ortelo::qt
