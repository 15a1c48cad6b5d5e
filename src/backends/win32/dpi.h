#pragma once
// A design in twips laid out at a window's own DPI, which on a system of several monitors need not be the
// ruler's.

#include <windows.h>

#include "core/numbers.h"

namespace ortelo::win32 {

// The DPI of the window's monitor, where the system can tell it per window; else the system's.
UINT DpiOf(HWND window);

// Twips in pixels at that DPI, by the twips per pixel the core reads for it: at the ruler's DPI a window gets
// exactly the pixels the core counts.
int PixelsAtDpi(Long twips, UINT dpi);

// Gives the window a client area of that many pixels, whatever frame the system draws around it.
void SetClientSize(HWND window, int width, int height);

}  // namespace ortelo::win32
