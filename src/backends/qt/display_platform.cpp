/*
 * Sets environment variables that Qt reads while the application object is being constructed, so
 * it must run before that.
 */
#include "backends/qt/display_platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ortelo::qt {

namespace {

// An empty variable counts as not set, which is why setenv() below is told to overwrite.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

void ChooseDisplayPlatform() {
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const bool wayland = Set("WAYLAND_DISPLAY") || (session != nullptr && std::strcmp(session, "wayland") == 0);
    if (wayland && !Set("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        std::fputs(
            "ortelo: Wayland lets no window place itself or stay on top; running through XWayland "
            "(QT_QPA_PLATFORM=xcb)\n",
            stderr);
    }
    if (!Set("QT_ENABLE_HIGHDPI_SCALING") && !Set("QT_SCALE_FACTOR")) {
        setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    }
}

}  // namespace ortelo::qt
