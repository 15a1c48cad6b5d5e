/*
 * Settles through environment variables how Qt will reach the display, and probes the X server
 * with a short connection of its own. Qt reads these variables when the application object is
 * made, so the choice has to come before that.
 */
#include "backends/qt/display_platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace ortelo::qt {

namespace {

// A variable set to an empty string counts as not set.
bool Given(const char* value) {
    return value != nullptr && *value != '\0';
}

bool Set(const char* name) {
    return Given(std::getenv(name));
}

}  // namespace

bool DisplayReachable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0' && std::strcmp(platform, "xcb") != 0) {
        return true;
    }
    // xcb_connect never returns null: a failed connection is an object in an error state, which
    // must be disconnected too.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reachable) {
        if (Set("DISPLAY")) {
            std::fprintf(stderr, "ortelo: не удалось открыть дисплей X «%s»\n", std::getenv("DISPLAY"));
        } else {
            std::fputs("ortelo: не удалось открыть дисплей X: переменная DISPLAY не задана\n", stderr);
        }
    }
    return reachable;
}

bool RunsThroughXWayland(const char* waylandDisplay, const char* sessionType, const char* platform) {
    const bool wayland = Given(waylandDisplay) || (sessionType != nullptr && std::strcmp(sessionType, "wayland") == 0);
    // With "wayland-0" and no platform this is true; with "wayland-0" and platform "wayland" it is
    // false.
    return wayland && !Given(platform);
}

void ChooseDisplayPlatform() {
    if (RunsThroughXWayland(std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE"),
                            std::getenv("QT_QPA_PLATFORM"))) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        std::fputs(
            "ortelo: Wayland lets no window place itself or stay on top; running through XWayland "
            "(QT_QPA_PLATFORM=xcb)\n",
            stderr);
    }
    // Either variable, if the user set it, leaves Qt's scaling alone.
    if (!Set("QT_ENABLE_HIGHDPI_SCALING") && !Set("QT_SCALE_FACTOR")) {
        setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    }
}

}  // namespace ortelo::qt
