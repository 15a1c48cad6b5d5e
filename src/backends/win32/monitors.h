#pragma once
// The monitors as Windows lays them out, with the physical size each one's EDID reports.

#include <windows.h>

#include "core/platform.h"

namespace ortelo::win32 {

// Every monitor, the primary first, in twips at the given pixel size; the ruler's face is drawn at `dpi`, its
// window's, on each of them.
VirtualScreen ReadMonitors(Single twipsPerPixelX, Single twipsPerPixelY, UINT dpi);

}  // namespace ortelo::win32
