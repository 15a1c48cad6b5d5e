/*
 * Two table-driven tests cover the choice of Qt platform plugin. The first writes three
 * environment variables, calls ChooseDisplayPlatform() and reads QT_QPA_PLATFORM back; the second
 * hands the same kinds of values straight to RunsThroughXWayland() and leaves the environment
 * alone. Since the environment belongs to the whole process, the first sets or clears all three
 * variables anew for each row, so no row inherits from the one before.
 */
#include "backends/qt/display_platform.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace ortelo::qt {
namespace {

// The variables the choice reads, as a desktop leaves them (nullptr: not set).
struct DesktopCase {
    const char* waylandDisplay;
    const char* sessionType;
    const char* platform;
    const char* chosen;  // QT_QPA_PLATFORM afterwards
};

// Null and "" stay distinct: null removes the variable, "" leaves it set but empty, and the tables
// have rows for both.
void SetOrUnset(const char* name, const char* value) {
    if (value == nullptr) {
        unsetenv(name);
    } else {
        setenv(name, value, 1);
    }
}

TEST(DisplayPlatform, AWaylandDesktopRunsThroughXWaylandUnlessTheUserChose) {
    // main() has put the tests on the offscreen platform through this variable, so its value is
    // saved before the first row overwrites it.
    const QByteArray kept = qgetenv("QT_QPA_PLATFORM");
    const DesktopCase cases[] = {
        {"wayland-0", nullptr, nullptr, "xcb"},
        {nullptr, "wayland", nullptr, "xcb"},
        {"wayland-0", "wayland", nullptr, "xcb"},
        {"", "", nullptr, nullptr},
        {nullptr, "x11", nullptr, nullptr},
        {nullptr, "waylandx", nullptr, nullptr},
        {nullptr, nullptr, nullptr, nullptr},
        {"wayland-0", nullptr, "wayland", "wayland"},
        {"wayland-0", nullptr, "offscreen", "offscreen"},
        {"wayland-0", nullptr, "", "xcb"},
    };
    for (const DesktopCase& c : cases) {
        SetOrUnset("WAYLAND_DISPLAY", c.waylandDisplay);
        SetOrUnset("XDG_SESSION_TYPE", c.sessionType);
        SetOrUnset("QT_QPA_PLATFORM", c.platform);
        ChooseDisplayPlatform();
        const char* chosen = std::getenv("QT_QPA_PLATFORM");
        const auto shown = "case " + std::to_string(&c - cases);
        // Null demands that the variable be absent, not just empty: two empty session variables
        // must not create it.
        if (c.chosen == nullptr) {
            EXPECT_EQ(chosen, nullptr) << shown;
        } else {
            ASSERT_NE(chosen, nullptr) << shown;
            EXPECT_STREQ(chosen, c.chosen) << shown;
        }
    }
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_SESSION_TYPE");
    qputenv("QT_QPA_PLATFORM", kept);
}

// The rule alone, from the three variables as a desktop leaves them.
TEST(DisplayPlatform, XWaylandOnAWaylandSessionWhereNoPlatformWasChosen) {
    struct Variables {
        const char* waylandDisplay;
        const char* sessionType;
        const char* platform;
        bool throughXWayland;
    };
    // The session type must match exactly, so "Wayland" gives false, while a display name such as
    // "wayland-1" is enough even beside "x11".
    const Variables cases[] = {
        {"wayland-0", nullptr, nullptr, true},
        {nullptr, "wayland", nullptr, true},
        {"wayland-1", "x11", nullptr, true},
        {"wayland-0", "wayland", "", true},
        {nullptr, "x11", nullptr, false},
        {nullptr, "Wayland", nullptr, false},
        {"", "", nullptr, false},
        {nullptr, nullptr, nullptr, false},
        {"wayland-0", nullptr, "wayland", false},
        {nullptr, "wayland", "xcb", false},
        {"wayland-0", "wayland", "offscreen", false},
    };
    for (const Variables& c : cases) {
        EXPECT_EQ(RunsThroughXWayland(c.waylandDisplay, c.sessionType, c.platform), c.throughXWayland)
            << "case " << &c - cases;
    }
}

}  // namespace
}  // namespace ortelo::qt
