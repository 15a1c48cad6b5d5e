#pragma once
// Chooses how the program reaches the display, before the application object is made.

namespace ortelo::qt {

// Wayland lets no window place itself or stay on top, so the ruler runs through XWayland unless the user
// chose a platform; it says so once on stderr when it does. Qt's own scaling stays off unless asked for, so
// that a pixel of the ruler is a pixel of the screen, as on Windows with per-monitor DPI.
void ChooseDisplayPlatform();

// Whether a desktop with these variables (nullptr: not set) runs the program through XWayland: a Wayland
// session, as WAYLAND_DISPLAY or XDG_SESSION_TYPE tells, where the user set no QT_QPA_PLATFORM.
bool RunsThroughXWayland(const char* waylandDisplay, const char* sessionType, const char* platform);

// Whether the X display the chosen platform will open answers. Qt would abort on one that does not, telling
// the user that reinstalling might help; a display that is not there is said in one line instead. A platform
// other than X's is left to Qt.
bool DisplayReachable();

}  // namespace ortelo::qt
