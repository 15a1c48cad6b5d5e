// Where things lie among the monitors, at the edges: a point on the line two monitors share, a ruler that
// touches a monitor without lying on it, a ruler exactly as long as a monitor.

#include <gtest/gtest.h>

#include <vector>

#include "core/screen_layout.h"

namespace ortelo {
namespace {

Monitor At(Single left, Single top, Single width, Single height) {
    Monitor monitor;
    monitor.place = {left, top, width, height};
    return monitor;
}

VirtualScreen Screen(std::vector<Monitor> monitors) {
    VirtualScreen screen;
    screen.monitors = std::move(monitors);
    BoundMonitors(screen);
    return screen;
}

// An upright rectangle from its two opposite corners, in the order a ruler's corners go round.
struct Quad {
    TwipPoint corners[4];
};

Quad Box(double left, double top, double right, double bottom) {
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

// A square turned by 45 degrees about its centre, its corners at the given distance from it.
Quad Diamond(double x, double y, double reach) {
    return {{{x - reach, y}, {x, y - reach}, {x + reach, y}, {x, y + reach}}};
}

// How far the vertex moves, for a ruler whose vertex is its first corner.
TwipPoint ShiftOnto(const Monitor& monitor, const Quad& ruler) {
    const TwipPoint vertex = ruler.corners[0];
    TwipPoint offsets[4];
    for (int i = 0; i < 4; ++i) {
        offsets[i] = {ruler.corners[i].x - vertex.x, ruler.corners[i].y - vertex.y};
    }
    const TwipPoint placed = VertexOnMonitor(monitor, vertex, offsets);
    return {placed.x - vertex.x, placed.y - vertex.y};
}

// Side by side: 0 to 1000 and 1000 to 2000, 0 to 600 high.
const VirtualScreen kSideBySide = Screen({At(0, 0, 1000, 600), At(1000, 0, 1000, 600)});
// One above the other: 0 to 600 and 600 to 1200.
const VirtualScreen kStacked = Screen({At(0, 0, 1000, 600), At(0, 600, 1000, 600)});
// Two monitors with a gap between them: 0 to 1000 and 2000 to 3000.
const VirtualScreen kApart = Screen({At(0, 0, 1000, 600), At(2000, 0, 1000, 600)});

TEST(ScreenLayoutTest, APointBelongsToTheMonitorItLiesOnElseToTheFirstNearest) {
    const struct {
        const char* where;
        const VirtualScreen& screen;
        double x;
        double y;
        int monitor;
    } cases[] = {
        {"the top-left corner of the first", kSideBySide, 0, 0, 0},
        {"just left of the shared edge", kSideBySide, 999.5, 300, 0},
        {"on the shared edge, which starts the second", kSideBySide, 1000, 300, 1},
        {"the far edge of the second", kSideBySide, 2000, 300, 1},
        {"just above the shared edge", kStacked, 500, 599.5, 0},
        {"on the shared edge, which starts the lower", kStacked, 500, 600, 1},
        {"below both", kStacked, 500, 1500, 1},
        {"left of both", kSideBySide, -50, 300, 0},
        {"right of both", kSideBySide, 2500, 300, 1},
        {"in the gap, nearer the first", kApart, 1400, 300, 0},
        {"in the gap, nearer the second", kApart, 1600, 300, 1},
        {"in the gap, as near the one as the other", kApart, 1500, 300, 0},
        {"far right of the second", kApart, 4000, 300, 1},
        {"diagonally beyond the second's corner", kApart, 3030, 640, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MonitorNearest(c.screen, c.x, c.y), c.monitor) << c.where;
    }
}

TEST(ScreenLayoutTest, ThreeMonitorsInARowAndNone) {
    const VirtualScreen row = Screen({At(0, 0, 1000, 600), At(2000, 0, 1000, 600), At(4000, 0, 1000, 600)});
    EXPECT_EQ(MonitorNearest(row, 1200, 300), 0);
    EXPECT_EQ(MonitorNearest(row, 1800, 300), 1);
    EXPECT_EQ(MonitorNearest(row, 3400, 300), 1);
    EXPECT_EQ(MonitorNearest(row, 3600, 300), 2);
    EXPECT_EQ(MonitorNearest(Screen({}), 0, 0), -1);
}

TEST(ScreenLayoutTest, ARulerThatOnlyTouchesAMonitorIsOnNone) {
    const VirtualScreen one = Screen({At(0, 0, 1000, 600)});
    const struct {
        const char* where;
        Quad ruler;
        bool shown;
    } cases[] = {
        {"inside", Box(100, 100, 300, 200), true},
        {"right of it, touching its right edge", Box(1000, 100, 1200, 200), false},
        {"over its right edge by a twip", Box(999, 100, 1200, 200), true},
        {"left of it, touching its left edge", Box(-200, 100, 0, 200), false},
        {"over its left edge by a twip", Box(-200, 100, 1, 200), true},
        {"below it, touching its bottom", Box(100, 600, 300, 700), false},
        {"over its bottom by a twip", Box(100, 599, 300, 700), true},
        {"above it, touching its top", Box(100, -100, 300, 0), false},
        {"over its top by a twip", Box(100, -100, 300, 1), true},
        {"over the whole of it", Box(-100, -100, 1100, 700), true},
        // Turned: the monitor's own axes are what separate these.
        {"turned, right of it", Diamond(1100, 300, 50), false},
        {"turned, right of it, a corner over its edge", Diamond(1049, 300, 50), true},
        {"turned, below it", Diamond(500, 700, 50), false},
        {"turned, below it, a corner over its edge", Diamond(500, 649, 50), true},
        // Turned near a corner: its box covers the corner, its own edges keep it off.
        {"turned, off the bottom-right corner", Diamond(1040, 640, 50), false},
        {"turned, off the top-right corner", Diamond(1040, -40, 50), false},
        {"turned, over the bottom-right corner", Diamond(1020, 620, 50), true},
        {"folded to a point on it", Box(500, 300, 500, 300), true},
        {"folded to a point off it", Box(1500, 300, 1500, 300), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OnSomeMonitor(one, c.ruler.corners), c.shown) << c.where;
    }
}

TEST(ScreenLayoutTest, ARulerIsOnSomeMonitorWhenItIsOnAnyOfThem) {
    EXPECT_TRUE(OnSomeMonitor(kApart, Box(2100, 100, 2300, 200).corners));
    EXPECT_TRUE(OnSomeMonitor(kApart, Box(100, 100, 300, 200).corners));
    EXPECT_FALSE(OnSomeMonitor(kApart, Box(1100, 100, 1900, 200).corners));
    EXPECT_FALSE(OnSomeMonitor(Screen({}), Box(100, 100, 300, 200).corners));
}

TEST(ScreenLayoutTest, TheShiftBringsARulerInsideOrCentresOneLongerThanTheMonitor) {
    const Monitor monitor = At(1000, 500, 1000, 600);  // 1000 to 2000 across, 500 to 1100 down
    const struct {
        const char* where;
        Quad ruler;
        double x;
        double y;
    } cases[] = {
        {"inside", Box(1100, 600, 1300, 700), 0, 0},
        {"against its top-left corner", Box(1000, 500, 1300, 700), 0, 0},
        {"against its bottom-right corner", Box(1800, 900, 2000, 1100), 0, 0},
        {"left of it", Box(700, 600, 900, 700), 300, 0},
        {"right of it", Box(2100, 600, 2300, 700), -300, 0},
        {"above it", Box(1100, 100, 1300, 200), 0, 400},
        {"below it", Box(1100, 1200, 1300, 1300), 0, -200},
        {"over its left edge", Box(990, 600, 1300, 700), 10, 0},
        {"over its bottom edge", Box(1100, 1000, 1300, 1110), 0, -10},
        {"as wide as it, left of it", Box(0, 600, 1000, 700), 1000, 0},
        {"as high as it, below it", Box(1100, 1200, 1300, 1800), 0, -700},
        {"wider than it, left of it", Box(0, 600, 1200, 700), 900, 0},
        {"wider than it, right of it", Box(2500, 600, 4500, 700), -2000, 0},
        {"higher than it, above it", Box(1100, -300, 1300, 500), 0, 700},
        {"wider and higher than it", Box(900, 400, 2300, 1300), -100, -50},
    };
    for (const auto& c : cases) {
        const TwipPoint shift = ShiftOnto(monitor, c.ruler);
        EXPECT_EQ(shift.x, c.x) << c.where;
        EXPECT_EQ(shift.y, c.y) << c.where;
    }
}

// A ruler whose span across is the monitor's own to the last bit of a Double, one corner a hair left of its
// vertex, is brought against the left edge, not centred: centred, that corner would stay the hair beyond it.
TEST(ScreenLayoutTest, ARulerExactlyAsWideAsTheMonitorComesWhollyOntoIt) {
    const Monitor monitor = At(0, 0, 5670, 600);
    const double hair = -1e-20;
    const TwipPoint offsets[4] = {{0, 0}, {5670, 0}, {5670 + hair, 100}, {hair, 100}};
    ASSERT_EQ(offsets[1].x - offsets[3].x, 5670.0);
    const TwipPoint placed = VertexOnMonitor(monitor, {-10000, 200}, offsets);
    EXPECT_EQ(placed.x + hair, 0);
    EXPECT_LE(placed.x + 5670, 5670);
    EXPECT_EQ(placed.y, 200);
}

TEST(ScreenLayoutTest, TheShiftOfATurnedRulerTakesItsBoxAcross) {
    const Monitor monitor = At(0, 0, 1000, 600);
    const TwipPoint shift = ShiftOnto(monitor, Diamond(1100, 650, 50));
    EXPECT_EQ(shift.x, -150);
    EXPECT_EQ(shift.y, -100);
}

TEST(ScreenLayoutTest, TheBoxBoundsEveryMonitor) {
    const VirtualScreen screen = Screen({At(0, 0, 1000, 600), At(-800, 100, 800, 700), At(1000, -300, 500, 400)});
    EXPECT_EQ(screen.bounds.left, -800);
    EXPECT_EQ(screen.bounds.top, -300);
    EXPECT_EQ(screen.bounds.width, 2300);
    EXPECT_EQ(screen.bounds.height, 1100);
    VirtualScreen none;
    none.bounds = {1, 2, 3, 4};
    BoundMonitors(none);
    EXPECT_EQ(none.bounds.width, 3);  // nothing to bound: the box stays as it was
}

}  // namespace
}  // namespace ortelo
