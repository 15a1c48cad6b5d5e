#pragma once
// A design in twips laid out at a window's own DPI, which on a system of several monitors need not be the
// ruler's.

#include <windows.h>

#include "core/numbers.h"

namespace ortelo::win32 {

// Twips in pixels at that DPI, by the twips per pixel the core reads for it: at the ruler's DPI a window gets
// exactly the pixels the core counts.
int PixelsAtDpi(Long twips, UINT dpi);

// The window's outer size for a client area of that many pixels, with the frame metrics of that DPI.
SIZE OuterSizeAtDpi(HWND window, int clientWidth, int clientHeight, UINT dpi);

}  // namespace ortelo::win32
