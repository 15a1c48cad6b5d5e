#pragma once
// Chooses how the program reaches the display, before the application object is made.

namespace ortelo::qt {

// Wayland lets no window place itself or stay on top, so the ruler runs through XWayland unless the user
// chose a platform; it says so once on stderr when it does. Qt's own scaling stays off unless asked for, so
// that a pixel of the ruler is a pixel of the screen, as on Windows with per-monitor DPI.
void ChooseDisplayPlatform();

}  // namespace ortelo::qt
