// A turned ruler whose monitor is removed comes back whole onto the monitor nearest to its middle: every corner
// of it, whichever corner stands out furthest, and no further than to the edge it came in from.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "started_ruler.h"

namespace ortelo {
namespace {

// The primary is 1920 x 1080 pixels at 15 twips a pixel: 28800 x 16200 twips. Beside it: monitors right of it, left
// of it, below it and further right, of which one is removed and another stays.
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
    const CornerBox primary = {0, 0, 28800, 16200};
    const CornerBox below = {0, 16200, 28800, 32400};
    const CornerBox right = {28800, 0, 57600, 16200};
    const struct {
        const char* where;
        FakeMonitor removed;
        FakeMonitor staying;
        Single x;
        Single y;
        Single angle;
        CornerBox onto;
        bool fromTheRight;
        std::optional<Long> top;  // where the ruler's top comes to, if it does not stay at its height
    } cases[] = {
        {"right, turned up, its far end above the top", kRight, kBelow, 40000, 1000, 30, primary, true, 0},
        {"right, turned up, wholly on it", kRight, kBelow, 40000, 6000, 30, primary, true, {}},
        {"right, turned down, its middle low on the primary's side",
         kRight,
         kBelow,
         40000,
         9000,
         -30,
         primary,
         true,
         {}},
        {"right, its top edge beside the primary, its middle below it", kRight, kBelow, 40000, 15900, 0, below, true,
         16200},
        {"right, its middle just beside the primary", kRight, kBelow, 40000, 15500, 0, primary, true, 16200 - 1134},
        {"right, nearer the primary than the far right", kRight, kFarRight, 30000, 6000, 0, primary, true, {}},
        {"right, turned upright, its vertex beside the one below, its middle beside the primary", kRight, kBelow, 40000,
         17000, 90, primary, true, 16200 - 5670},
        {"below, its vertex under the primary, its middle under the one beside", kBelow, kRight, 27000, 20000, 0, right,
         false, 16200 - 1134},
        {"left, turned up", kLeft, kBelow, -20000, 6000, 30, primary, false, {}},
        {"left, turned down", kLeft, kBelow, -20000, 6000, -30, primary, false, {}},
        {"left, turned up, its far end above the top", kLeft, kBelow, -20000, 1000, 30, primary, false, 0},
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
        EXPECT_GE(after.left, c.onto.left - 1) << c.where;
        EXPECT_LE(after.right, c.onto.right + 1) << c.where;
        EXPECT_GE(after.top, c.onto.top - 1) << c.where;
        EXPECT_LE(after.bottom, c.onto.bottom + 1) << c.where;
        // As little moved as it can be: against the edge it came in from, at its height if that was on it.
        EXPECT_NEAR(c.fromTheRight ? after.right : after.left, c.fromTheRight ? c.onto.right : c.onto.left, 1)
            << c.where;
        EXPECT_NEAR(after.top, c.top.value_or(before.top), 1) << c.where;
        EXPECT_EQ(after.right - after.left, before.right - before.left) << c.where;
        EXPECT_EQ(after.bottom - after.top, before.bottom - before.top) << c.where;
    }
}

// The dialog starts near the bottom-right corner of the primary; the About box is placed by the program too. Left on
// a monitor that went, either comes whole onto the nearest one; one that still shows a part stays where it is.
TEST(BringBackTest, ABoxOnNoMonitorAnyMoreComesOntoTheNearestOne) {
    const FrameExtent frame{120, 450};
    const struct {
        const char* where;
        FormId box;
        Single left;
        Single top;
        bool moves;
    } cases[] = {
        {"the dialog wholly on the monitor that went", FormId::Dialog, 40000, 3000, true},
        {"the About box wholly on it", FormId::About, 45000, 12000, true},
        {"the dialog across the border", FormId::Dialog, 27000, 3000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        StartedRuler r([&frame](FakePlatform& platform) {
            platform.otherMonitors = {kRight};
            platform.frame = frame;
        });
        r.program.Load(c.box);
        WindowState& window = c.box == FormId::Dialog ? r.program.form2.window : r.program.form7.window;
        window.left = c.left;
        window.top = c.top;
        r.platform.otherMonitors = {};
        r.program.ScreenChanged();
        if (!c.moves) {
            EXPECT_EQ(window.left, c.left);
            EXPECT_EQ(window.top, c.top);
            continue;
        }
        // Against the primary's right edge, frame and all, at the height it had.
        EXPECT_FLOAT_EQ(window.left + window.width + frame.width, 28800);
        EXPECT_EQ(window.top, c.top);
        r.platform.mirrored.clear();
        r.program.MirrorWindows();
        const std::string name = c.box == FormId::Dialog ? "Dialog" : "About";
        EXPECT_NE(std::find_if(r.platform.mirrored.begin(), r.platform.mirrored.end(),
                               [&name](const std::string& call) { return call.rfind("place " + name, 0) == 0; }),
                  r.platform.mirrored.end());
    }
}

// A box left below or beside the monitors that stay is judged by its middle, not by an edge: the middle lies
// level with the primary while its far edge lies level with the other monitor, and the primary takes it.
TEST(BringBackTest, ABoxComesOntoTheMonitorNearestToItsMiddle) {
    const FrameExtent frame{120, 450};  // the dialog is 5100 x 4245 twips with it
    const struct {
        const char* where;
        std::vector<FakeMonitor> before;
        std::vector<FakeMonitor> after;
        Single left;
        Single top;
    } cases[] = {
        {"right of the primary, its bottom level with the one below", {kRight, kBelow}, {kBelow}, 40000, 13000},
        {"below the primary, its right edge below the one beside", {kRight, kBelow}, {kRight}, 26000, 20000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        StartedRuler r([&](FakePlatform& platform) {
            platform.otherMonitors = c.before;
            platform.frame = frame;
        });
        WindowState& window = r.program.form2.window;
        window.left = c.left;
        window.top = c.top;
        r.platform.otherMonitors = c.after;
        r.program.ScreenChanged();
        // Against the primary's right and bottom edges, frame and all.
        EXPECT_FLOAT_EQ(window.left + window.width + frame.width, 28800);
        EXPECT_FLOAT_EQ(window.top + window.height + frame.height, 16200);
    }
}

// A box that shows on the primary by half a twip square at one of its corners still shows there: it stays.
TEST(BringBackTest, ABoxThatShowsByACornerOnlyStaysWhereItIs) {
    const FrameExtent frame{120, 450};  // the dialog is 5100 x 4245 twips with it
    const struct {
        const char* corner;
        Single left;
        Single top;
    } cases[] = {
        {"its top-right corner in the primary's bottom-left one", 0.5f - 5100, 16199.5f},
        {"its top-left corner in the primary's bottom-right one", 28799.5f, 16199.5f},
        {"its bottom-right corner in the primary's top-left one", 0.5f - 5100, 0.5f - 4245},
        {"its bottom-left corner in the primary's top-right one", 28799.5f, 0.5f - 4245},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corner);
        StartedRuler r("", {}, '.', frame);
        WindowState& window = r.program.form2.window;
        window.left = c.left;
        window.top = c.top;
        r.program.ScreenChanged();
        EXPECT_EQ(window.left, c.left);
        EXPECT_EQ(window.top, c.top);
    }
}

}  // namespace
}  // namespace ortelo
