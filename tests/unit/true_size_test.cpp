/*
 * Checks the percent at which the ruler's scale matches physical size on a monitor, first as the
 * plain function TrueSizePercent, then through the menu item that keeps it applied. The program
 * tests set up monitors before the start, move the vertex by a drag or by writing it to the shared
 * state and applying, and read back the item and the scale. The item follows the monitor under the
 * vertex. Over one without a size it is greyed and shown unchecked, but stays wanted until a scale
 * is typed or the item is unchecked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/true_size.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

TEST(TrueSizePercentTest, OneHundredTimesThePixelsPerPhysicalInchOverTheDpi) {
    // The longer side in pixels is divided by the longer side in millimetres, so the portrait
    // monitor gives 96 although its millimetres are still listed as landscape. The result is
    // rounded to the nearest percent: 91.84 / 120 is 76.5 %, expected as 77. A missing width or
    // height gives 0, which stands for no scale.
    const struct {
        const char* monitor;
        Monitor m;
        Long percent;
    } cases[] = {
        // 1920 x 25.4 / 531 = 91.84 pixels an inch; / 96 = 95.67 %.
        {"24-inch full HD at 96 DPI", {{}, 1920, 1080, 96, 531, 299}, 96},
        {"the same at 120 DPI", {{}, 1920, 1080, 120, 531, 299}, 77},
        {"turned to portrait", {{}, 1080, 1920, 96, 531, 299}, 96},
        {"27-inch 2560 x 1440", {{}, 2560, 1440, 96, 597, 336}, 113},
        {"27-inch 4K at 144 DPI", {{}, 3840, 2160, 144, 597, 336}, 113},
        {"13-inch laptop 2560 x 1600 at 192 DPI", {{}, 2560, 1600, 192, 286, 179}, 118},
        // Exactly 96 pixels an inch: 1905 pixels over 504.0625 mm is beyond a whole millimetre; 960 over 254 is.
        {"exactly 96 pixels an inch", {{}, 960, 540, 96, 254, 143}, 100},
        {"a wall of 4095 mm", {{}, 640, 480, 96, 4095, 3071}, 4},
        {"no width", {{}, 1920, 1080, 96, 0, 299}, 0},
        {"no height", {{}, 1920, 1080, 96, 531, 0}, 0},
        {"no size", {{}, 1920, 1080, 96, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrueSizePercent(c.m), c.percent) << c.monitor;
    }
}

TEST(TrueSizePercentTest, AHugeMonitorStillGetsOnePercent) {
    // 16 x 25.4 / 4095 is about 0.1 pixels an inch, or 0.1 % at 96 DPI. That would round to 0 and
    // read as no scale, so the result is held at 1 or more.
    EXPECT_EQ(TrueSizePercent({{}, 16, 9, 96, 4095, 4095}), 1);
}

// Each measure of the monitor counts from 1: a 0 anywhere leaves it without a scale, a 1 still gives one.
TEST(TrueSizePercentTest, EachMeasureCountsFromOne) {
    const struct {
        const char* monitor;
        Monitor m;
        Long percent;
    } cases[] = {
        {"no pixels across", {{}, 0, 1080, 96, 531, 299}, 0},
        {"no pixels down", {{}, 1920, 0, 96, 531, 299}, 0},
        {"no DPI", {{}, 1920, 1080, 0, 531, 299}, 0},
        // 1080 x 25.4 / 531 = 51.66 pixels an inch; / 96 = 53.81 %.
        {"one pixel across", {{}, 1, 1080, 96, 531, 299}, 54},
        {"one pixel down", {{}, 1920, 1, 96, 531, 299}, 96},
        // 1920 x 25.4 / 299 = 163.1 pixels an inch; / 96 = 169.9 %.
        {"one millimetre across", {{}, 1920, 1080, 96, 1, 299}, 170},
        {"one millimetre down", {{}, 1920, 1080, 96, 531, 1}, 96},
        {"one DPI", {{}, 1920, 1080, 1, 531, 299}, 9184},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrueSizePercent(c.m), c.percent) << c.monitor;
    }
}

// The primary is a 24-inch full-HD monitor; a second one, right of it, a 27-inch 2560 x 1440.
StartedRuler SizedMonitors(Long primaryWidth = 531, Long primaryHeight = 299) {
    // The set-up runs before the program starts, so the start already sees these sizes. The ruler
    // is built straight into the caller's object; a copy would be wrong, as its reference members
    // would still refer to the program of the object copied from.
    return StartedRuler([=](FakePlatform& platform) {
        platform.primaryWidthMillimetres = primaryWidth;
        platform.primaryHeightMillimetres = primaryHeight;
        platform.otherMonitors = {{1920, 0, 2560, 1440, 597, 336, 96}};
    });
}

const MenuItem& TrueSizeItem(StartedRuler& r) {
    return r.dialog.MnuFile.items[kMnuFileTrueSize];
}

// The vertex applied onto the second monitor, then the item checked.
void CheckOnTheSecond(StartedRuler& r) {
    // 40000 / 15 is pixel 2666, between 1920 and 4480 and so on the second monitor. The vertex has
    // to be there before the click when the primary has no size, or the item is greyed.
    r.m.VertexX = 40000;
    r.dialog.Command2_Click();
    r.dialog.MnuFileTrueSize_Click();
}

TEST(TrueSizeCommandTest, DisabledWhereNoMonitorReportsASize) {
    StartedRuler plain;
    EXPECT_FALSE(TrueSizeItem(plain).enabled);
    // The answer the popup menu will give when the right button opens it on the ruler. Even an
    // answer naming the greyed item has to change nothing.
    plain.platform.menuAnswers = {kMnuFileTrueSize};
    plain.ruler.Form_MouseDown(2, 0, 12000, 8000);
    EXPECT_FALSE(TrueSizeItem(plain).checked);
    EXPECT_EQ(plain.m.ScalePercent, 100);

    StartedRuler sized = SizedMonitors();
    EXPECT_TRUE(TrueSizeItem(sized).enabled);
    EXPECT_FALSE(TrueSizeItem(sized).checked);
    // Only the second reports a size: greyed while the vertex is on the primary.
    StartedRuler secondOnly = SizedMonitors(0, 0);
    EXPECT_FALSE(TrueSizeItem(secondOnly).enabled);
    secondOnly.m.VertexX = 40000;
    secondOnly.dialog.Command2_Click();
    EXPECT_TRUE(TrueSizeItem(secondOnly).enabled);
}

TEST(TrueSizeCommandTest, CheckingWritesTheScaleOfTheVertexsMonitorAndAppliesIt) {
    StartedRuler r = SizedMonitors();
    r.platform.menuAnswers = {kMnuFileTrueSize};
    r.ruler.Form_MouseDown(2, 0, 12000, 8000);
    EXPECT_TRUE(TrueSizeItem(r).checked);
    EXPECT_EQ(r.dialog.Text2.Text(), "96");
    EXPECT_EQ(r.m.ScalePercent, 96);
    // Drawn at once: the second major tick stands 0.96 cm from the vertex.
    bool tickAt = false;
    // A centimetre is 567 twips, so 0.96 of it is 544.32; the sum is narrowed to Single to equal
    // the coordinate as drawn.
    for (const DrawCall& call : r.platform.canvas.calls) {
        tickAt = tickAt || (call.kind == DrawCall::Line && call.x1 == ToSingle(11565 + 544.32));
    }
    EXPECT_TRUE(tickAt);
    EXPECT_GE(r.platform.refreshes[static_cast<int>(FormId::Ruler)], 1);
}

TEST(TrueSizeCommandTest, TheVertexOnAnotherMonitorTakesItsScaleAndATypedScaleEndsIt) {
    StartedRuler r = SizedMonitors();
    r.dialog.MnuFileTrueSize_Click();
    ASSERT_EQ(r.m.ScalePercent, 96);
    // Dragged onto the second monitor: its scale as soon as the vertex is there, during the drag.
    r.ruler.Form_MouseDown(1, 0, 12000, 8000);
    // The pointer goes 8000 and then 18000 twips to the right of the grab: the vertex, from 11565,
    // comes to about 19565, still on the primary, and then to about 29565, past its edge at 28800.
    r.ruler.Form_MouseMove(1, 0, 20000, 8000);
    EXPECT_EQ(r.m.ScalePercent, 96);
    r.ruler.Form_MouseMove(1, 0, 30000, 8000);
    EXPECT_EQ(r.dialog.Text2.Text(), "113");
    EXPECT_EQ(r.m.ScalePercent, 113);
    EXPECT_TRUE(r.platform.focus.empty()) << "the focus stays on the ruler";
    r.ruler.Form_MouseUp(1, 0, 30000, 8000);
    // Writing 113 into the field is the item's own doing and must not count as a typed scale,
    // which would uncheck it.
    EXPECT_TRUE(TrueSizeItem(r).checked);
    // Back by the keys.
    r.m.VertexX = 100;
    r.dialog.Command2_Click();
    EXPECT_EQ(r.m.ScalePercent, 96);

    // A typed scale takes effect at once, without an apply, and ends the following; at 40000 the
    // item would otherwise have set 113.
    r.dialog.Text2.SetText("150");
    EXPECT_FALSE(TrueSizeItem(r).checked);
    EXPECT_EQ(r.m.ScalePercent, 150);
    r.m.VertexX = 40000;
    r.dialog.Command2_Click();
    EXPECT_EQ(r.m.ScalePercent, 150) << "no longer followed";
}

TEST(TrueSizeCommandTest, UncheckingKeepsTheScaleAndAMonitorWithoutASizeLeavesIt) {
    StartedRuler r = SizedMonitors(0, 0);
    CheckOnTheSecond(r);
    EXPECT_EQ(r.m.ScalePercent, 113);
    r.m.VertexX = 100;  // onto the primary, which reports no size
    r.dialog.Command2_Click();
    EXPECT_EQ(r.m.ScalePercent, 113);
    // Unchecked is only how it shows here. The wish outlives the greyed spell, so coming back
    // checks the item again without a click.
    EXPECT_FALSE(TrueSizeItem(r).checked);
    EXPECT_FALSE(TrueSizeItem(r).enabled);
    r.m.VertexX = 40000;  // back, where the item can be unchecked
    r.dialog.Command2_Click();
    EXPECT_TRUE(TrueSizeItem(r).checked);
    r.dialog.MnuFileTrueSize_Click();
    EXPECT_FALSE(TrueSizeItem(r).checked);
    EXPECT_EQ(r.m.ScalePercent, 113);
}

TEST(TrueSizeCommandTest, ALayoutChangeReappliesAndRemovingTheLastSizedMonitorDisablesIt) {
    StartedRuler r = SizedMonitors(0, 0);
    CheckOnTheSecond(r);
    ASSERT_EQ(r.m.ScalePercent, 113);
    r.platform.otherMonitors = {{1920, 0, 1920, 1080, 531, 299, 96}};  // another monitor in the same place
    r.ruler.Form_ScreenChanged();
    EXPECT_EQ(r.m.ScalePercent, 96);
    // The vertex is left beyond the only monitor remaining, and no size is reported anywhere, so
    // there is nothing to compute and the last scale stays.
    r.platform.otherMonitors.clear();
    r.ruler.Form_ScreenChanged();
    EXPECT_FALSE(TrueSizeItem(r).enabled);
    EXPECT_FALSE(TrueSizeItem(r).checked);
    EXPECT_EQ(r.m.ScalePercent, 96);
}

// Each monitor's own DPI: the same physical size at another DPI needs another percent.
TEST(TrueSizeCommandTest, EachMonitorsOwnDpiCounts) {
    StartedRuler r([](FakePlatform& platform) {
        platform.primaryWidthMillimetres = 531;
        platform.primaryHeightMillimetres = 299;
        platform.otherMonitors = {{1920, 0, 1920, 1080, 531, 299, 120}};
    });
    r.dialog.MnuFileTrueSize_Click();
    EXPECT_EQ(r.m.ScalePercent, 96);
    // 30000 twips is pixel 2000, just inside the second monitor.
    r.m.VertexX = 30000;
    r.dialog.Command2_Click();
    EXPECT_EQ(r.m.ScalePercent, 77);
}

// Three monitors in a row: the primary a 24-inch full HD (96 %), the second one that reports no size, the third
// a 27-inch 2560 x 1440 (113 %). In twips the second starts at 28800, the third at 67200.
StartedRuler ThreeMonitors() {
    return StartedRuler([](FakePlatform& platform) {
        platform.primaryWidthMillimetres = 531;
        platform.primaryHeightMillimetres = 299;
        platform.otherMonitors = {{1920, 0, 2560, 1440, 0, 0, 96}, {4480, 0, 2560, 1440, 597, 336, 96}};
    });
}

struct ItemState {
    bool enabled;
    bool checked;
    Long scale;
};

struct Step {
    const char* step;
    std::function<void(StartedRuler&)> act;
    ItemState expected;
};

void VertexTo(StartedRuler& r, Single x) {
    r.m.VertexX = x;
    r.dialog.Command2_Click();
}

// Runs the steps on one ruler without a reset, so each expected state rests on the steps before it
// and a step can't be moved or dropped alone.
void RunSteps(StartedRuler& r, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        s.act(r);
        EXPECT_EQ(TrueSizeItem(r).enabled, s.expected.enabled) << s.step;
        EXPECT_EQ(TrueSizeItem(r).checked, s.expected.checked) << s.step;
        EXPECT_EQ(r.m.ScalePercent, s.expected.scale) << s.step;
        if (s.expected.checked) {
            EXPECT_EQ(r.dialog.Text2.Text(), std::to_string(s.expected.scale)) << s.step;
        }
    }
}

const auto kNothing = [](StartedRuler&) {};
const auto kClick = [](StartedRuler& r) { r.dialog.MnuFileTrueSize_Click(); };
// The primary ends at 28800 twips and the third monitor starts at 67200, so 100, 40000 and 80000
// lie on the first, second and third.
const auto kOnPrimary = [](StartedRuler& r) { VertexTo(r, 100); };
const auto kOnUnsized = [](StartedRuler& r) { VertexTo(r, 40000); };
const auto kOnThird = [](StartedRuler& r) { VertexTo(r, 80000); };

TEST(TrueSizeCommandTest, OverAMonitorWithoutASizeTheItemIsGreyedAndComesBackChecked) {
    // The click on the greyed item must neither change the scale nor drop the wish: the next step
    // finds the item checked at 113 without another click.
    StartedRuler r = ThreeMonitors();
    RunSteps(r, {
                    {"started on the primary", kNothing, {true, false, 100}},
                    {"checked", kClick, {true, true, 96}},
                    {"onto the monitor without a size", kOnUnsized, {false, false, 96}},
                    {"chosen while greyed", kClick, {false, false, 96}},
                    {"onto the third", kOnThird, {true, true, 113}},
                    {"back over the one without a size", kOnUnsized, {false, false, 113}},
                    {"back onto the primary", kOnPrimary, {true, true, 96}},
                    {"a drag within the primary", [](StartedRuler& r) { VertexTo(r, 9000); }, {true, true, 96}},
                });
}

TEST(TrueSizeCommandTest, ATypedScaleOrUncheckingEndsItEvenOverAMonitorWithoutASize) {
    // Over the monitor without a size the item shows unchecked either way. That typing 120 ended
    // the following is seen only on the third, where the item is enabled yet unchecked and the
    // scale stays 120.
    StartedRuler typed = ThreeMonitors();
    RunSteps(typed,
             {
                 {"checked", kClick, {true, true, 96}},
                 {"onto the monitor without a size", kOnUnsized, {false, false, 96}},
                 {"a scale typed there", [](StartedRuler& r) { r.dialog.Text2.SetText("120"); }, {false, false, 120}},
                 {"onto the third", kOnThird, {true, false, 120}},
                 {"back onto the primary", kOnPrimary, {true, false, 120}},
             });
    // After a typed scale the next click checks the item again rather than unchecking it.
    // Unchecked at 113, the ruler keeps that on the primary, where following would give 96.
    StartedRuler unchecked = ThreeMonitors();
    RunSteps(unchecked,
             {
                 {"onto the third", kOnThird, {true, false, 100}},
                 {"checked", kClick, {true, true, 113}},
                 {"a scale typed", [](StartedRuler& r) { r.dialog.Text2.SetText("150"); }, {true, false, 150}},
                 {"checked again", kClick, {true, true, 113}},
                 {"unchecked", kClick, {true, false, 113}},
                 {"over the monitor without a size", kOnUnsized, {false, false, 113}},
                 {"onto the primary", kOnPrimary, {true, false, 113}},
             });
}

// The monitor under the vertex loses its size in a layout change and gets one back.
TEST(TrueSizeCommandTest, AMonitorThatGainsASizeTakesTheScaleWhileWanted) {
    StartedRuler r = ThreeMonitors();
    // Makes a step's action for a given size. The sizes are captured by value, since the action
    // runs after this call has returned and references to its parameters would dangle.
    const auto primarySized = [](Long width, Long height) {
        return [=](StartedRuler& r) {
            r.platform.primaryWidthMillimetres = width;
            r.platform.primaryHeightMillimetres = height;
            r.ruler.Form_ScreenChanged();
        };
    };
    // 1920 pixels over 597 mm at 96 DPI: 85 %.
    RunSteps(r, {
                    {"checked", kClick, {true, true, 96}},
                    {"the primary reports no size", primarySized(0, 0), {false, false, 96}},
                    {"the primary reports 597 x 336 mm", primarySized(597, 336), {true, true, 85}},
                });
}

}  // namespace
}  // namespace ortelo
