// A turned ruler whose monitor is removed comes back whole onto the monitor nearest to its middle: every corner
// of it, whichever corner stands out furthest, and no further than to the edge it came in from.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "started_ruler.h"

namespace ortelo {
namespace {

// The primary is 1920 x 1080 pixels at 15 twips a pixel. Beside it: a monitor to be removed, right or left of
// it, and monitors that stay, one below the primary and one further right.
constexpr Single kPrimaryWidth = 28800;
constexpr Single kPrimaryHeight = 16200;
const FakeMonitor kRight = {1920, 0, 1920, 1080};
const FakeMonitor kLeft = {-1920, 0, 1920, 1080};
const FakeMonitor kBelow = {0, 1080, 1920, 1080};
const FakeMonitor kFarRight = {3840, 0, 1920, 1080};

struct CornerBox {
    Long left = 0;
    Long top = 0;
    Long right = 0;
    Long bottom = 0;
};

CornerBox BoxOf(const Form3& ruler) {
    CornerBox box{ruler.CornerTw[0].x, ruler.CornerTw[0].y, ruler.CornerTw[0].x, ruler.CornerTw[0].y};
    for (int i = 1; i < 4; ++i) {
        box.left = std::min(box.left, ruler.CornerTw[i].x);
        box.top = std::min(box.top, ruler.CornerTw[i].y);
        box.right = std::max(box.right, ruler.CornerTw[i].x);
        box.bottom = std::max(box.bottom, ruler.CornerTw[i].y);
    }
    return box;
}

TEST(BringBackTest, EveryCornerOfATurnedRulerComesBackOntoTheNearestMonitor) {
    const struct {
        const char* where;
        FakeMonitor removed;
        FakeMonitor staying;
        Single x;
        Single y;
        Single angle;
        bool fromTheRight;
        bool atTheTop;  // the ruler stood out above the removed monitor, and comes down to the primary's top
    } cases[] = {
        {"right, turned up, its far end above the top", kRight, kBelow, 40000, 1000, 30, true, true},
        {"right, turned up, wholly on it", kRight, kBelow, 40000, 6000, 30, true, false},
        {"right, turned down, its middle low on the primary's side", kRight, kBelow, 40000, 9000, -30, true, false},
        {"right, nearer the primary than the far right", kRight, kFarRight, 30000, 6000, 0, true, false},
        {"left, turned up", kLeft, kBelow, -20000, 6000, 30, false, false},
        {"left, turned down", kLeft, kBelow, -20000, 6000, -30, false, false},
        {"left, turned up, its far end above the top", kLeft, kBelow, -20000, 1000, 30, false, true},
    };
    for (const auto& c : cases) {
        StartedRuler r([&c](FakePlatform& platform) { platform.otherMonitors = {c.removed, c.staying}; });
        r.m.VertexX = c.x;
        r.m.VertexY = c.y;
        r.m.RulerAngle = c.angle;
        r.Layout();
        r.ruler.SaveNew();
        const CornerBox before = BoxOf(r.ruler);
        r.platform.otherMonitors = {c.staying};
        r.ruler.Form_ScreenChanged();
        const CornerBox after = BoxOf(r.ruler);
        EXPECT_GE(after.left, -1) << c.where;
        EXPECT_LE(after.right, kPrimaryWidth + 1) << c.where;
        EXPECT_GE(after.top, -1) << c.where;
        EXPECT_LE(after.bottom, kPrimaryHeight + 1) << c.where;
        // As little moved as it can be: against the edge it came in from, at its height if that was on it.
        EXPECT_NEAR(c.fromTheRight ? after.right : after.left, c.fromTheRight ? kPrimaryWidth : 0, 1) << c.where;
        if (c.atTheTop) {
            EXPECT_NEAR(after.top, 0, 1) << c.where;
        } else {
            EXPECT_NEAR(after.top, before.top, 1) << c.where;
            EXPECT_NEAR(after.bottom, before.bottom, 1) << c.where;
        }
        EXPECT_NEAR(after.right - after.left, before.right - before.left, 1) << c.where;
    }
}

}  // namespace
}  // namespace ortelo
