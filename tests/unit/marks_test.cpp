/*
 * Drives the ruler form with the key and pointer events that make a mark, and checks the marks'
 * state against the lines that show them. Shift down starts a pending mark, a pointer move sets
 * its offset along the ruler, a click fixes it, and Shift up removes it if it is still pending.
 * Line1 and MarkOffsets keep index 0 for a template, so marks count from 1 and the lines number
 * MarkCount + 1. The last test throws random events at the form and checks these relations after
 * each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "started_ruler.h"

namespace ortelo {
namespace {

// A horizontal ruler with its vertex at the screen's origin.
struct RulerAtOrigin : StartedRuler {
    // The vertex is written straight into the state, so the layout and the saved position have to
    // be brought up to date by hand before a test sends its first event.
    RulerAtOrigin() {
        m.VertexX = 0;
        m.VertexY = 0;
        Layout();
        ruler.SaveNew();
        ruler.SaveNew();
    }

    // The order matters: the move must come after Shift, which creates the mark it positions, and
    // the click before Shift is let go, or the mark is taken away again.
    void DropMark(Single x, Single y) {
        ruler.Form_KeyDown(kKeyShift, 1);
        ruler.Form_MouseMove(0, 1, x, y);
        ruler.Form_MouseDown(1, 1, x, y);
        ruler.Form_MouseUp(1, 1, x, y);
        ruler.Form_KeyUp(kKeyShift, 0);
    }

    // The mark's distance along the edge through the vertex, as its line shows it now.
    double DistanceOf(int mark) const {
        // The line's first end lies on the edge through the vertex and its second on the far edge.
        // The result carries no sign, so a mark behind the vertex would also give a positive
        // distance.
        const LineControl& line = ruler.Line1[static_cast<std::size_t>(mark)];
        return std::hypot(line.x1 - m.VertexX, line.y1 - m.VertexY);
    }
};

TEST(MarksTest, APointerAt300By500GivesAMarkAt300Twips) {
    RulerAtOrigin r;
    // On a horizontal ruler only the horizontal part of the pointer's position counts: the 500
    // drops out and the mark stands at 300. Its line then runs from the edge at y = 0 across the
    // ruler to y = 1134.
    r.DropMark(300, 500);
    ASSERT_EQ(r.m.MarkCount, 1);
    EXPECT_EQ(r.m.MarkPending, kFalse);
    EXPECT_FLOAT_EQ(r.m.MarkOffsets[1], 300);
    const LineControl& line = r.ruler.Line1[1];
    EXPECT_TRUE(line.visible);
    EXPECT_FLOAT_EQ(line.x1, 300);
    EXPECT_FLOAT_EQ(line.y1, 0);
    EXPECT_FLOAT_EQ(line.x2, 300);
    EXPECT_FLOAT_EQ(line.y2, 1134);
}

TEST(MarksTest, MarksBehindTheVertexAndStraightAboveOrBelowIt) {
    RulerAtOrigin r;
    r.m.VertexX = 5000;
    r.m.VertexY = 5000;
    // At 90 degrees the ruler points up while the screen's Y axis points down, so the offset is
    // the vertex's y minus the pointer's: 5000 - 4000 = 1000 and 5000 - 6000 = -1000.
    r.m.RulerAngle = 90;
    r.Layout();
    r.ruler.SaveNew();
    r.DropMark(5000, 4000);  // straight above, along the ruler pointing up
    r.DropMark(5000, 6000);  // straight below: behind the vertex
    EXPECT_NEAR(r.m.MarkOffsets[1], 1000, 0.01);
    EXPECT_NEAR(r.m.MarkOffsets[2], -1000, 0.01);
}

TEST(MarksTest, MarksKeepTheirDistanceThroughTurnsMovesAndWidenings) {
    RulerAtOrigin r;
    r.DropMark(1000, 200);
    r.DropMark(4000, 900);
    // Both marks were dropped at angle 0 with the vertex at the origin. What must last is the
    // offset along the ruler, not the point on the screen, so Layout has to work out new line ends
    // from 1000 and 4000.
    r.m.RulerAngle = 33;
    r.m.VertexX = 7000;
    r.m.VertexY = 9000;
    r.m.RulerWidth = 2000;
    r.Layout();
    EXPECT_NEAR(r.DistanceOf(1), 1000, 0.01);
    EXPECT_NEAR(r.DistanceOf(2), 4000, 0.01);
    const LineControl& line = r.ruler.Line1[2];
    EXPECT_NEAR(std::hypot(line.x2 - line.x1, line.y2 - line.y1), 2000, 0.01) << "across the full width";
}

// A mark whose pointer has not moved yet stands at 0: laid out again with the ruler (an arrow key held with Shift
// moves it by nothing), it lies across the ruler at the vertex.
TEST(MarksTest, AMarkNotYetPointedAtLiesAtTheVertex) {
    RulerAt r(10000, 8000, 0);
    r.ruler.Form_KeyDown(kKeyShift, kShiftMask);
    r.ruler.Form_KeyDown(kKeyRight, kShiftMask);
    // A pending mark is already counted, although no click has fixed it yet.
    ASSERT_EQ(r.m.MarkCount, 1);
    const LineControl& mark = r.ruler.Line1[1];
    EXPECT_TRUE(mark.visible);
    EXPECT_NEAR(mark.x1, 10000, 0.01);
    EXPECT_NEAR(mark.y1, 8000, 0.01);
    EXPECT_NEAR(mark.x2, 10000, 0.01);
    EXPECT_NEAR(mark.y2, 8000 + r.m.RulerWidth, 0.01);
}

TEST(MarksTest, ShiftReleasedBeforeAClickLeavesTheMarksAsTheyWere) {
    RulerAtOrigin r;
    r.DropMark(1000, 200);
    r.ruler.Form_KeyDown(kKeyShift, 1);
    r.ruler.Form_KeyDown(kKeyShift, 1);  // auto-repeat begins nothing more
    r.ruler.Form_MouseMove(0, 1, 3000, 200);
    // Taken after the move, so that the one repaint counted below is the release's own.
    const int refreshes = r.platform.refreshes[static_cast<int>(FormId::Ruler)];
    r.ruler.Form_KeyUp(kKeyShift, 0);
    EXPECT_EQ(r.platform.refreshes[static_cast<int>(FormId::Ruler)], refreshes + 1) << "the line leaves the screen";
    EXPECT_EQ(r.m.MarkCount, 1);
    // The template and the one fixed mark; the second press of Shift must not have left a line
    // behind.
    EXPECT_EQ(r.ruler.Line1.size(), 2u);
    EXPECT_EQ(r.m.MarkPending, kFalse);
    EXPECT_FLOAT_EQ(r.m.MarkOffsets[1], 1000);
}

TEST(MarksTest, ClearRemovesEveryMarkAndParksTheTemplate) {
    RulerAtOrigin r;
    r.DropMark(1000, 200);
    r.DropMark(2000, 200);
    // Both counters are read after the two drops, so the differences below belong to the clearing
    // alone.
    const int shapes = r.platform.shapeCount;
    const int refreshes = r.platform.refreshes[static_cast<int>(FormId::Ruler)];
    r.dialog.MnuFileClear_Click();
    EXPECT_EQ(r.platform.shapeCount, shapes) << "no new layout";
    EXPECT_EQ(r.platform.refreshes[static_cast<int>(FormId::Ruler)], refreshes + 1) << "but a repaint";
    EXPECT_EQ(r.m.MarkCount, 0);
    EXPECT_EQ(r.ruler.Line1.size(), 1u);
    EXPECT_EQ(r.m.MarkOffsets.size(), 1u);
    // The template line stays in the array but lies at negative coordinates, off the ruler.
    EXPECT_EQ(r.ruler.Line1[0].x1, -100);
    EXPECT_EQ(r.ruler.Line1[0].y2, -100);
    // Numbering starts again after clearing, so the next mark takes index 1.
    r.DropMark(500, 200);
    EXPECT_FLOAT_EQ(r.m.MarkOffsets[1], 500);
}

TEST(MarksTest, TheMarkPastTheLastIntegerIsRefused) {
    RulerAtOrigin r;
    // Setting the count and sizes directly stands in for 32766 drops. The arrays get one element
    // more than the count because of the template at index 0. The drop below then makes mark
    // 32767, the largest value an Integer holds.
    r.m.MarkCount = 32766;
    r.m.MarkOffsets.resize(32767);
    r.ruler.Line1.resize(32767);
    r.DropMark(1000, 0);
    EXPECT_EQ(r.m.MarkCount, 32767);
    r.ruler.Form_KeyDown(kKeyShift, 1);
    EXPECT_EQ(r.m.MarkCount, 32767);
    EXPECT_EQ(r.m.MarkPending, kFalse);
    EXPECT_EQ(r.ruler.Line1.size(), 32768u);
    // With no mark pending, the move and the release of Shift must leave the last fixed mark
    // alone; a release that removed it would show in the count.
    r.ruler.Form_MouseMove(0, 1, 200, 0);
    r.ruler.Form_KeyUp(kKeyShift, 0);
    EXPECT_EQ(r.m.MarkCount, 32767);
}

// Presses, moves, releases and keys in any order never break the marks or the state.
TEST(RandomInputTest, NeverBreaksTheMarksInvariants) {
    // The values 3, 5 and 7 are several buttons held at once, which a move can report.
    const Integer buttons[] = {0, 1, 2, 4, 5, 3, 7};
    const Integer keys[] = {16, 37, 38, 39, 40, 82, 13, 65};
    for (const unsigned seed : {1u, 2u, 3u, 42u, 2026u}) {
        StartedRuler r;
        r.platform.canvas.recording = false;
        std::mt19937 random(seed);
        // The generator is captured by reference, so every draw advances one sequence fixed by the
        // seed. The seed and step printed on failure therefore lead back to the same events, as
        // long as no draw is added or reordered.
        const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        std::uniform_real_distribution<float> coordinate(-40000, 60000);
        for (int step = 0; step < 3000; ++step) {
            const Integer button = buttons[pick(7)];
            const auto shift = static_cast<Integer>(pick(8));
            const Single x = coordinate(random);
            const Single y = coordinate(random);
            // Set anew at each step, so a menu opened by this event finds one answer ready: Clear
            // in about a third of the steps, otherwise -1.
            r.platform.menuAnswers = {pick(3) == 0 ? kMnuFileClear : -1};
            switch (pick(7)) {
                case 0:
                    r.ruler.PointerDown(button, shift, x, y);
                    break;
                case 1:
                    r.ruler.PointerUp(button, shift, x, y);
                    break;
                case 2:
                    r.ruler.Form_KeyDown(keys[pick(8)], shift);
                    break;
                case 3:
                    r.ruler.Form_KeyUp(keys[pick(8)], shift);
                    break;
                case 4:
                    r.ruler.PointerDoubleClick(x, y);
                    break;
                // Both 5 and 6 end up here, so moves come twice as often as any other event.
                default:
                    r.ruler.PointerMove(button, shift, x, y);
                    break;
            }
            ASSERT_EQ(r.ruler.Line1.size(), static_cast<std::size_t>(r.m.MarkCount) + 1) << seed << "@" << step;
            ASSERT_GE(r.m.MarkCount, 0);
            // The pending mark is the last one counted, so there must be at least one mark and an
            // offset at index MarkCount.
            if (r.m.MarkPending == kTrue) {
                ASSERT_GE(r.m.MarkCount, 1);
                ASSERT_GT(r.m.MarkOffsets.size(), static_cast<std::size_t>(r.m.MarkCount));
            }
            ASSERT_FALSE(r.platform.quit);
        }
    }
}

}  // namespace
}  // namespace ortelo
