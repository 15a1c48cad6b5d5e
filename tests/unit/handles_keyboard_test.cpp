/*
 * Drives the length strips and the keyboard by calling the ruler's event handlers directly, with
 * no search for the strip under the pointer. A drag is a press, moves and a release: moves change
 * the length freely, and the release applies the limits. Arrow keys move or turn the ruler
 * depending on FlagRotate. The saved angle chooses the sign of a length change, so a settled
 * snapshot has to exist first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "started_ruler.h"

namespace ortelo {
namespace {

struct SettledRuler : StartedRuler {
    // SaveNew runs after start-up, so the Saved values match the started ruler before a test acts.
    explicit SettledRuler(const char* angle = "") : StartedRuler(angle) { ruler.SaveNew(); }
};

TEST(LengthHandleTest, AtZeroTheFarEndFollowsThePointerExactly) {
    SettledRuler r;
    const Long farEnd = r.ruler.CornerTw[1].x;
    const Single left = r.ruler.Image1.left;
    r.ruler.Image1_MouseDown(1, 0, 150, 300);
    // Travel counts from the press, not from the previous move. After 300 the strip stands 300
    // further right, so for 1000 the handler gets 150 + 1000 - 300 = 850, which is 700 past the
    // grip point.
    for (const Single travel : {300.0f, 1000.0f, -450.0f, 300.0f}) {
        // X is measured from the strip, which has moved with the far end since the last move.
        r.ruler.Image1_MouseMove(1, 0, ToSingle(left + 150.0 + travel - r.ruler.Image1.left), 300);
        EXPECT_EQ(r.ruler.CornerTw[1].x - farEnd, travel);
    }
    // The release position plays no part: 0, 0 leaves the length at 5670 + 300.
    r.ruler.Image1_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(r.m.RulerLength, 5970);
    EXPECT_EQ(r.dialog.Text1[0].Text(), NumberText(ToSingle(5970 * static_cast<double>(ToSingle(1.0 / 567))), '.'));
}

// Image1 is dragged with button 1 and Image2 with button 4, as both start a drag. At 170 degrees
// the far end lies to the left, so a move of -100 lengthens the ruler; at 90 it lies above, so
// -100 does again.
TEST(LengthHandleTest, SignsMakeADragAwayFromTheVertexLonger) {
    const struct {
        const char* angle;
        bool image1;
        Single move;  // along the strip's own axis
        Single change;
    } cases[] = {
        {"0", true, 100, 100},    {"170", true, -100, 100}, {"350", true, 100, 100},
        {"90", false, -100, 100}, {"260", false, 100, 100}, {"90", false, 100, -100},
    };
    for (const auto& c : cases) {
        SettledRuler r(c.angle);
        const Single before = r.m.RulerLength;
        if (c.image1) {
            r.ruler.Image1_MouseDown(1, 0, 200, 0);
            r.ruler.Image1_MouseMove(1, 0, 200 + c.move, 0);
        } else {
            r.ruler.Image2_MouseDown(4, 0, 0, 200);
            r.ruler.Image2_MouseMove(4, 0, 0, 200 + c.move);
        }
        EXPECT_EQ(r.m.RulerLength - before, c.change) << c.angle;
    }
}

TEST(LengthHandleTest, TheReleaseKeepsTheLengthWithinItsLimits) {
    const Single diagonal = ToSingle(std::sqrt(28800.0 * 28800 + 16200.0 * 16200));
    for (const Single move : {-9000.0f, 40000.0f}) {
        SettledRuler r;
        r.ruler.Image1_MouseDown(1, 0, 200, 0);
        r.ruler.Image1_MouseMove(1, 0, 200 + move, 0);
        // The length may even turn negative here: 5670 - 9000 = -3330.
        EXPECT_EQ(r.m.RulerLength, 5670 + move) << "not limited while dragging";
        r.ruler.Image1_MouseUp(1, 0, 200 + move, 0);
        EXPECT_EQ(r.m.RulerLength, move < 0 ? 5670 : diagonal);
    }
}

TEST(LengthHandleTest, OtherButtonsAndAnUnsettledAngleLeaveTheLength) {
    SettledRuler r;
    r.ruler.Image1_MouseDown(2, 0, 200, 0);
    r.ruler.Image1_MouseMove(1, 0, 500, 0);
    EXPECT_EQ(r.m.RulerLength, 5670) << "a right press starts no drag";
    r.ruler.Image1_MouseDown(1, 0, 200, 0);
    // Buttons form a bit mask, so 5 is 1 and 4 together and matches neither.
    r.ruler.Image1_MouseMove(5, 0, 500, 0);
    EXPECT_EQ(r.m.RulerLength, 5670) << "two buttons held";
    // Releasing button 4 ends the drag although button 1 began it.
    r.ruler.Image1_MouseUp(4, 0, 500, 0);
    EXPECT_EQ(r.ruler.FlagResize, kFalse);
    // No direction is defined for a saved angle above 360, so the move adds nothing.
    r.m.SavedAngle = 400;
    r.ruler.Image1_MouseDown(1, 0, 200, 0);
    const int shapes = r.platform.shapeCount;
    r.ruler.Image1_MouseMove(1, 0, 900, 0);
    EXPECT_EQ(r.m.RulerLength, 5670);
    EXPECT_EQ(r.platform.shapeCount, shapes + 1) << "laid out all the same";
}

// Keys 37 to 40 are left, up, right and down. A plain arrow moves 10 pixels of 15 twips or turns
// 10 degrees; shift value 2 (Ctrl) reduces this to one. Other modifiers, even 3 with Ctrl in it,
// change nothing.
TEST(KeyboardTest, ArrowsMoveByPixelsOrTurnByDegrees) {
    const struct {
        bool rotate;
        Integer key;
        Integer shift;
        double dx;
        double dy;
        double turn;
    } cases[] = {
        {false, 37, 0, -150, 0, 0}, {false, 39, 0, 150, 0, 0}, {false, 38, 0, 0, -150, 0}, {false, 40, 0, 0, 150, 0},
        {false, 37, 2, -15, 0, 0},  {false, 40, 2, 0, 15, 0},  {false, 37, 1, 0, 0, 0},    {false, 39, 4, 0, 0, 0},
        {false, 39, 3, 0, 0, 0},    {true, 37, 0, 0, 0, 10},   {true, 38, 0, 0, 0, 10},    {true, 39, 2, 0, 0, -1},
        {true, 40, 0, 0, 0, -10},   {true, 40, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SettledRuler r("20");
        if (c.rotate) {
            r.dialog.MnuFileRotate_Click();
        }
        const Single x = r.m.SavedX;
        const Single y = r.m.SavedY;
        const int shapes = r.platform.shapeCount;
        r.ruler.Form_KeyDown(c.key, c.shift);
        EXPECT_NEAR(r.m.SavedX - x, c.dx, 0.01) << c.key << "+" << c.shift;
        EXPECT_NEAR(r.m.SavedY - y, c.dy, 0.01) << c.key << "+" << c.shift;
        EXPECT_EQ(r.m.SavedAngle, 20 + c.turn) << c.key << "+" << c.shift;
        EXPECT_EQ(r.platform.shapeCount, shapes + 1) << "every arrow lays the ruler out";
    }
}

TEST(KeyboardTest, RepeatsAddUpAndTurnsWrapIntoAFullCircle) {
    SettledRuler r("5");
    r.dialog.MnuFileRotate_Click();
    r.ruler.Form_KeyDown(39, 0);
    // 5 - 10 = -5 wraps to 355, and three single-degree turns then give 358.
    EXPECT_EQ(r.m.RulerAngle, 355);
    for (int i = 0; i < 3; ++i) {
        r.ruler.Form_KeyDown(37, 2);
    }
    EXPECT_EQ(r.m.RulerAngle, 358);
}

// Key 82 (R) toggles even with Ctrl and Alt held, whereas 13 (Enter) needs a shift value of 0.
TEST(KeyboardTest, RTogglesTheModeAndEnterOpensTheDialogWithoutModifiers) {
    SettledRuler r;
    r.ruler.Form_KeyDown(82, 6);
    EXPECT_EQ(r.ruler.FlagRotate, kTrue);
    EXPECT_TRUE(r.dialog.MnuFile.items[kMnuFileRotate].checked);
    r.ruler.Form_KeyDown(82, 0);
    EXPECT_EQ(r.ruler.FlagRotate, kFalse);
    r.ruler.Form_KeyDown(13, 2);
    EXPECT_FALSE(r.dialog.window.visible);
    r.ruler.Form_KeyDown(65, 0);
    EXPECT_FALSE(r.dialog.window.visible);
    r.ruler.Form_KeyDown(13, 0);
    EXPECT_TRUE(r.dialog.window.visible);
}

}  // namespace
}  // namespace ortelo
