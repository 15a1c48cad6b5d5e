#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/true_size.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

// The primary monitor is the fake's 1920 x 1080 pixels at 15 twips a pixel: 28800 x 16200 twips.
constexpr Single kPrimaryWidth = 28800;
constexpr Single kPrimaryHeight = 16200;

// The monitors are set in a callback so that they are in place when the ruler starts. The lambda
// holds a reference to the parameter, so it must run within the constructor and not be kept for
// later.
StartedRuler OnMonitors(std::vector<FakeMonitor> others) {
    return StartedRuler([&others](FakePlatform& platform) { platform.otherMonitors = others; });
}

// In twips from the primary's origin, so left and top may be negative.
struct Box {
    Single left;
    Single top;
    Single width;
    Single height;
};

TEST(VirtualScreenTest, TheWindowAndTheStripsCoverEveryMonitorAndTheRulerStartsOnThePrimary) {
    const struct {
        const char* layout;
        std::vector<FakeMonitor> others;
        Box window;
    } cases[] = {
        {"one monitor", {}, {0, 0, kPrimaryWidth, kPrimaryHeight}},
        {"left", {{-1280, 0, 1280, 1024}}, {-19200, 0, 48000, kPrimaryHeight}},
        {"right", {{1920, 0, 1920, 1080}}, {0, 0, 57600, kPrimaryHeight}},
        {"above", {{0, -1080, 1920, 1080}}, {0, -16200, kPrimaryWidth, 32400}},
        {"right, lower and taller", {{1920, 500, 1080, 1920}}, {0, 0, 45000, 36300}},
        {"left and above", {{-1920, 0, 1920, 1080}, {0, -1200, 1600, 1200}}, {-28800, -18000, 57600, 34200}},
    };
    // The row "left" gives left = -1280 * 15 = -19200 and width = (1280 + 1920) * 15 = 48000; its
    // height stays the primary's, as 1024 pixels are fewer than 1080. In "right, lower and taller"
    // the bottom edge decides: (500 + 1920) * 15 = 36300.
    for (const auto& c : cases) {
        StartedRuler r = OnMonitors(c.others);
        EXPECT_EQ(r.ruler.window.left, c.window.left) << c.layout;
        EXPECT_EQ(r.ruler.window.top, c.window.top) << c.layout;
        EXPECT_EQ(r.ruler.window.width, c.window.width) << c.layout;
        EXPECT_EQ(r.ruler.window.height, c.window.height) << c.layout;
        // One strip spans the whole height and the other the whole width, both starting at the
        // window's edge and not at 0.
        EXPECT_EQ(r.ruler.Image1.top, c.window.top) << c.layout;
        EXPECT_EQ(r.ruler.Image1.height, c.window.height) << c.layout;
        EXPECT_EQ(r.ruler.Image2.left, c.window.left) << c.layout;
        EXPECT_EQ(r.ruler.Image2.width, c.window.width) << c.layout;
        // Centred on the primary, in its coordinates, whatever lies beside it.
        EXPECT_NEAR(r.m.VertexX, 11565, 0.01) << c.layout;
        // The ruler is 5670 by 1134 twips: (28800 - 5670) / 2 = 11565 and (16200 - 1134) / 2 =
        // 7533.
        EXPECT_NEAR(r.m.VertexY, 7533, 0.01) << c.layout;
        EXPECT_EQ(r.platform.shape[0].x, 771) << c.layout;
        // 7533 / 15 = 502.2, rounded to 502.
        EXPECT_EQ(r.platform.shape[0].y, 502) << c.layout;
    }
}

// A platform that tells no more than the screen's size and pixels has the primary monitor alone, at the DPI of
// its pixel size and with no physical size to take a natural scale from.
TEST(VirtualScreenTest, APlatformThatTellsNoMoreKnowsThePrimaryAloneWithoutAPhysicalSize) {
    FakePlatform platform(FakeScreen{1280, 1024, 12, 10});
    const VirtualScreen screens = platform.Platform::Screens();
    const ScreenRect& bounds = screens.bounds;
    EXPECT_EQ((std::vector<Single>{bounds.left, bounds.top, bounds.width, bounds.height}),
              (std::vector<Single>{0, 0, 15360, 10240}));
    ASSERT_EQ(screens.monitors.size(), 1u);
    const Monitor& primary = screens.monitors[0];
    EXPECT_EQ((std::vector<Single>{primary.place.left, primary.place.top, primary.place.width, primary.place.height}),
              (std::vector<Single>{0, 0, 15360, 10240}));
    EXPECT_EQ(primary.widthPixels, 1280);
    EXPECT_EQ(primary.heightPixels, 1024);
    EXPECT_EQ(primary.dpi, 120);
    EXPECT_EQ(primary.widthMillimetres, 0);
    EXPECT_EQ(primary.heightMillimetres, 0);
    EXPECT_EQ(TrueSizePercent(primary), 0);
}

TEST(VirtualScreenTest, ALeftMonitorTakesNegativeCoordinatesFromDragsAndTheDialog) {
    StartedRuler r = OnMonitors({{-1920, 0, 1920, 1080}});
    // The drag covers -8000 - 12000 = -20000 twips, which takes the vertex from 11565 to -8435
    // with no stop at the primary's left edge.
    r.ruler.Form_MouseDown(1, 0, 12000, 8000);
    r.ruler.Form_MouseMove(1, 0, -8000, 8000);
    r.ruler.Form_MouseUp(1, 0, -8000, 8000);
    EXPECT_NEAR(r.m.SavedX, -8435, 0.01);
    EXPECT_EQ(r.ruler.CornerTw[0].x, -8435);
    EXPECT_EQ(r.platform.shape[0].x, ToLong(-8435 / 15.0));
    // The expected text goes through the same Single factor 1 / 567 as a conversion in the ruler
    // would. Dividing by 567 in double precision could differ in the seventh digit.
    EXPECT_EQ(r.dialog.Text1[2].Text(), NumberText(ToSingle(-8435 * static_cast<double>(ToSingle(1.0 / 567))), '.'));

    r.dialog.Text1[2].SetText("-30");
    r.dialog.Text1[3].SetText("-2");
    r.dialog.Command2_Click();
    // Here the same rounded factor is the divisor: -30 comes to about -17010 twips, and -2 below
    // to about -1134.
    EXPECT_EQ(r.ruler.CornerTw[0].x, ToLong(ToSingle(-30 / static_cast<double>(ToSingle(1.0 / 567)))));
    EXPECT_EQ(r.ruler.CornerTw[0].y, ToLong(ToSingle(-2 / static_cast<double>(ToSingle(1.0 / 567)))));
    EXPECT_EQ(r.dialog.Text1[2].Text(), "-30");
    EXPECT_EQ(r.dialog.Text1[3].Text(), "-2");
}

// The first major tick of a ruler whose vertex lies far left of the primary shows only where a monitor is, in a
// window cut to the monitors.
TEST(VirtualScreenTest, TheDrawingReachesEveryMonitorAndNoFurther) {
    for (const bool leftMonitor : {false, true}) {
        StartedRuler r =
            OnMonitors(leftMonitor ? std::vector<FakeMonitor>{{-1920, 0, 1920, 1080}} : std::vector<FakeMonitor>{});
        r.platform.largestMoved = {0, 0};  // no window moves whole: each is cut
        r.m.VertexX = -20000;
        r.m.VertexY = 3000;
        r.m.RulerLength = 40000;
        r.Layout();
        bool vertexTick = false;
        for (const DrawCall& call : r.platform.canvas.calls) {
            vertexTick = vertexTick || (call.kind == DrawCall::Line && call.penWidth == 1 && call.x1 == -20000 &&
                                        call.y1 == 3000 && call.y2 == 3240);
        }
        EXPECT_EQ(vertexTick, leftMonitor);
    }
}

TEST(VirtualScreenTest, TheLongestLengthIsTheDiagonalOfEveryMonitorsBox) {
    const struct {
        const char* layout;
        std::vector<FakeMonitor> others;
        double width;
        double height;
    } cases[] = {
        {"one monitor", {}, kPrimaryWidth, kPrimaryHeight},
        {"right", {{1920, 0, 1920, 1080}}, 57600, kPrimaryHeight},
        {"left and above", {{-1920, 0, 1920, 1080}, {0, -1200, 1600, 1200}}, 57600, 34200},
    };
    for (const auto& c : cases) {
        StartedRuler r = OnMonitors(c.others);
        // Far beyond any of the limits, so MeProverka() has to cut it. For one monitor the
        // diagonal of 28800 by 16200 is about 33043.6 twips.
        r.m.RulerLength = 1e9f;
        r.ruler.MeProverka();
        EXPECT_EQ(r.m.RulerLength, ToSingle(std::sqrt(c.height * c.height + c.width * c.width))) << c.layout;
    }
}

// Two monitors side by side, the right one then removed: a ruler that would be lost comes back onto the nearest
// monitor, as little moved as it can be; one that still shows stays.
TEST(LayoutChangeTest, ARulerOnARemovedMonitorComesBackOntoTheNearestOne) {
    const struct {
        const char* where;
        Single x;
        Single y;
        Single angle;
        Single expectedX;
        Single expectedY;
    } cases[] = {
        {"on the right monitor", 40000, 5000, 0, kPrimaryWidth - 5670, 5000},
        {"low on the right monitor", 40000, 15800, 0, kPrimaryWidth - 5670, kPrimaryHeight - 1134},
        {"straddling both", 25000, 5000, 0, 25000, 5000},
        {"turned across the border", 29500, 8000, 180, 29500, 8000},
        {"turned, wholly on the right", 50000, 8000, 90, kPrimaryWidth - 1134, 8000},
    };
    // A ruler pushed back ends flush with the border: 28800 - 5670 = 23130 across, and 16200 -
    // 1134 = 15066 when y = 15800 would have put its lower edge at 16934. The one turned by 180
    // degrees stays, because from 29500 it reaches back to 23830. At 90 degrees the width lies
    // across the screen, hence 28800 - 1134.
    for (const auto& c : cases) {
        StartedRuler r = OnMonitors({{1920, 0, 1920, 1080}});
        r.m.VertexX = c.x;
        r.m.VertexY = c.y;
        r.m.RulerAngle = c.angle;
        r.Layout();
        // Brings the saved position and the fields to the right monitor too, so that the checks
        // below prove all of them came back.
        r.ruler.SaveNew();
        r.platform.otherMonitors.clear();
        r.ruler.Form_ScreenChanged();
        EXPECT_EQ(r.ruler.window.width, kPrimaryWidth) << c.where;
        EXPECT_EQ(r.ruler.Image2.width, kPrimaryWidth) << c.where;
        // The fields read the new place back, to the seventh digit.
        EXPECT_NEAR(r.m.VertexX, c.expectedX, 0.01) << c.where;
        EXPECT_NEAR(r.m.VertexY, c.expectedY, 0.01) << c.where;
        EXPECT_NEAR(r.m.SavedX, c.expectedX, 0.01) << c.where;
        EXPECT_NEAR(r.m.SavedY, c.expectedY, 0.01) << c.where;
        EXPECT_EQ(r.ruler.CornerTw[0].x, ToLong(c.expectedX)) << c.where;
        // The text has seven digits and passed through a rounded factor, so it gets a wider
        // tolerance than the state.
        EXPECT_NEAR(ParseLeadingNumber(r.dialog.Text1[2].Text()) * 567, c.expectedX, 0.1) << c.where;
    }
}

TEST(LayoutChangeTest, AMonitorAddedLeftOfTheRulerLeavesItWhereItIs) {
    StartedRuler r;
    const Single x = r.m.VertexX;
    r.platform.otherMonitors = {{-1920, 0, 1920, 1080}};
    r.ruler.Form_ScreenChanged();
    EXPECT_EQ(r.ruler.window.left, -28800);
    EXPECT_EQ(r.ruler.window.width, 57600);
    // Compared exactly: a ruler that still shows must not even pick up the rounding of a read
    // back.
    EXPECT_EQ(r.m.VertexX, x);
    // Pixels are counted from the primary as well, so the window's new left edge at -28800 doesn't
    // shift the shape.
    EXPECT_EQ(r.platform.shape[0].x, 771);
}

// A 3840 x 2160 monitor replaced by a 1366 x 768 one: whatever the fields hold, typed or applied, near or
// far beyond a Long, the ruler ends wholly on the new monitor as the layout shows it, and stays where a drag
// starts from.
TEST(LayoutChangeTest, TheRulerIsJudgedAsItWillLieAndAlwaysComesBackOntoTheMonitor) {
    constexpr Single kWidth = 1366 * 15;
    constexpr Single kHeight = 768 * 15;
    constexpr Single kLow = kHeight - 1134;  // the centred ruler of the larger screen lies below the smaller one
    const struct {
        const char* what;
        int field;
        const char* text;
        bool applied;
        Single expectedX;
        Single expectedY;
    } cases[] = {
        {"a vertex typed far left", 2, "-400", false, 0, kLow},
        {"a vertex applied far left", 2, "-400", true, 0, kLow},
        {"a longer length typed", 0, "1 2", false, kWidth - 6804, kLow},
        {"a vertex applied beyond a Long", 2, "4E6", true, kWidth - 5670, kLow},
        {"a vertex typed beyond a Long", 2, "-4E6", false, 0, kLow},
        {"a vertex applied far below", 3, "1E30", true, kWidth - 5670, kLow},
        {"a vertex typed far above", 3, "-1E30", false, kWidth - 5670, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartedRuler r("", FakeScreen{3840, 2160, 15, 15});
        r.dialog.Text1[static_cast<std::size_t>(c.field)].SetText(c.text);
        if (c.applied) {
            r.dialog.Command2_Click();
        }
        r.platform.screen = FakeScreen{1366, 768, 15, 15};
        r.ruler.Form_ScreenChanged();
        EXPECT_NEAR(r.m.VertexX, c.expectedX, 0.01);
        EXPECT_NEAR(r.m.VertexY, c.expectedY, 0.01);
        EXPECT_NEAR(r.m.SavedX, r.m.VertexX, 0.01);  // the fields read the new place back, to the seventh digit
        EXPECT_NEAR(r.m.SavedY, r.m.VertexY, 0.01);
        for (int i = 0; i < 4; ++i) {
            EXPECT_GE(r.ruler.CornerTw[i].x, 0) << i;
            EXPECT_LE(r.ruler.CornerTw[i].x, kWidth) << i;
            EXPECT_GE(r.ruler.CornerTw[i].y, 0) << i;
            EXPECT_LE(r.ruler.CornerTw[i].y, kHeight) << i;
        }
    }
}

// A length typed far beyond every monitor and laid out by the change is brought within them as Apply would:
// the diagonal, centred on the monitor, where the fields' seven digits read it back to its place.
TEST(LayoutChangeTest, ALengthTypedBeyondTheMonitorsComesBackAsTheirDiagonal) {
    StartedRuler r("", FakeScreen{3840, 2160, 15, 15});
    r.dialog.Text1[0].SetText("99999999999999999");
    r.dialog.Text1[3].SetText("1E20");
    r.platform.screen = FakeScreen{1366, 768, 15, 15};
    r.ruler.Form_ScreenChanged();
    const Single diagonal = ToSingle(std::sqrt(20490.0 * 20490 + 11520.0 * 11520));
    EXPECT_EQ(r.m.RulerLength, diagonal);
    EXPECT_NEAR(r.m.VertexX, (20490 - static_cast<double>(diagonal)) / 2, 0.01);
    EXPECT_NEAR(r.m.VertexY, 11520 - 1134, 0.01);
    TwipPoint corners[4];
    r.ruler.Corners(corners);
    EXPECT_TRUE(OnSomeMonitor(r.platform.Screens(), corners));
}

}  // namespace
}  // namespace ortelo
