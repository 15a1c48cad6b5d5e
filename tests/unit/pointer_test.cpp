/*
 * Drives the ruler with presses, moves and releases of the pointer and checks where its vertex,
 * angle and length end up, what its dialog shows and which target holds the capture. A drag runs
 * in a fixed order: the press sets the point that moves are measured from, the moves change the
 * live values, and the release brings the saved values up to them. Some tests call the Form_
 * handlers directly, others go through PointerDown, PointerMove and PointerUp, which also pick the
 * target and keep it captured. Positions are in twips with y growing downwards, so a pointer going
 * up on the vertex's right turns the ruler by a positive angle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "started_ruler.h"

namespace ortelo {
namespace {

TEST(MoveDragTest, FollowsThePointerAndComesBackExactlyToTheSnapshot) {
    RulerAt r(3000, 4000, 0);
    r.ruler.Form_MouseDown(1, 0, 3500, 4500);
    const int shapes = r.platform.shapeCount;
    // The pointer goes 1200 to the right and 600 up from the press, so the vertex goes from (3000,
    // 4000) to (4200, 3400), with one new shape for the one move.
    r.ruler.Form_MouseMove(1, 0, 4700, 3900);
    EXPECT_EQ(r.platform.shapeCount, shapes + 1);
    EXPECT_NEAR(r.m.VertexX, 4200, 0.01);
    EXPECT_NEAR(r.m.VertexY, 3400, 0.01);
    EXPECT_EQ(r.ruler.CornerTw[0].x, 4200);
    r.ruler.Form_MouseMove(1, 0, 3500, 4500);
    // Equality is exact here, not near: steps added one to another could leave a rounding residue
    // on the way back.
    EXPECT_EQ(r.m.VertexX, r.m.SavedX);
    EXPECT_EQ(r.m.VertexY, r.m.SavedY);
    r.ruler.Form_MouseMove(1, 0, 3600, 4500);
    r.ruler.Form_MouseUp(1, 0, 3600, 4500);
    EXPECT_NEAR(r.m.SavedX, 3100, 0.01);
    // 3100 twips in centimetres, at 567 twips each, are about 5.47. The factor and the product are
    // each narrowed to a Single, because one rounding fewer could change the last of the seven
    // digits written.
    EXPECT_EQ(r.dialog.Text1[2].Text(), NumberText(ToSingle(3100 * static_cast<double>(ToSingle(1.0 / 567))), '.'));
}

// Only the left button's release ends the move: a move with the left button held after it, from a press that
// started none (Ctrl was held), leaves the ruler where it is; the release of another button changes nothing.
TEST(MoveDragTest, OnlyTheLeftReleaseEndsTheMove) {
    const struct {
        Integer released;
        bool moves;
    } cases[] = {{kLeftButton, false}, {kRightButton, true}, {kMiddleButton, true}};
    for (const auto& c : cases) {
        RulerAt r(3000, 4000, 0);
        r.ruler.Form_MouseDown(kLeftButton, 0, 3500, 4500);
        r.ruler.Form_MouseUp(c.released, 0, 3500, 4500);
        if (c.released == kLeftButton) {
            r.ruler.Form_MouseDown(kLeftButton, kCtrlMask, 3500, 4500);
        }
        r.ruler.Form_MouseMove(kLeftButton, 0, 4500, 4500);
        // The pointer went 1000 to the right, so the vertex stands at 4000 if the drag was still
        // on and at 3000 if it had ended.
        EXPECT_NEAR(r.m.VertexX, c.moves ? 4000 : 3000, 0.01) << c.released;
    }
}

TEST(RotateDragTest, TurnsAboutTheVertexAndComesBackToTheSavedAngle) {
    RulerAt r(10000, 8000, 0);
    r.dialog.MnuFileRotate_Click();
    r.ruler.Form_MouseDown(1, 0, 12000, 8000);
    r.ruler.Form_MouseMove(1, 0, 12000, 6000);  // 45 degrees up, counter-clockwise
    EXPECT_NEAR(r.m.RulerAngle, 45, 0.001);
    r.ruler.Form_MouseMove(1, 0, 12000, 8000);
    EXPECT_EQ(r.m.RulerAngle, r.m.SavedAngle);
}

TEST(RotateDragTest, CrossingTheVertexColumnTurnsWithoutAJump) {
    RulerAt r(10000, 8000, 0);
    r.dialog.MnuFileRotate_Click();
    r.ruler.Form_MouseDown(1, 0, 12000, 7000);
    // NaN stands for no previous angle, so the first step is not compared.
    Single previous = NAN;
    // Over the top of the vertex from right to left, through its very column.
    for (Single x = 10300; x >= 9700; x -= 25) {
        r.ruler.Form_MouseMove(1, 0, x, 6000);
        // The turn is the pointer's bearing from the vertex less the bearing of the press, which
        // is about 26.57 degrees. In the vertex column the bearing is 90, so the ruler stands at
        // about 63.43; atan2 gives this although the horizontal distance is 0.
        const Single expected =
            ToSingle(std::atan2(2000.0, x - 10000.0) * 180 / kPi - std::atan2(1000.0, 2000.0) * 180 / kPi);
        EXPECT_NEAR(r.m.RulerAngle, expected, 0.05) << x;
        if (!std::isnan(previous)) {
            // A step of 25 twips at a height of 2000 turns the ruler by about 0.7 degrees at most.
            // The bound of 3 leaves room for that and still catches a jump by half a turn.
            EXPECT_LT(std::fabs(r.m.RulerAngle - previous), 3) << x;
        }
        previous = r.m.RulerAngle;
    }
}

TEST(RotateDragTest, APressInTheVertexColumnTurnsWithThePointerAsWell) {
    // The pointer ends to the right of the column, to its left, and in the column itself both
    // above and below the vertex.
    const Single pointers[][2] = {{10500, 6000}, {9500, 6000}, {10000, 6000}, {10000, 9000}, {11000, 9000}};
    for (const auto& pointer : pointers) {
        RulerAt r(10000, 8000, 0);
        r.dialog.MnuFileRotate_Click();
        r.ruler.Form_MouseDown(1, 0, 10000, 7000);  // straight above the vertex: 90 degrees
        r.ruler.Form_MouseMove(1, 0, pointer[0], pointer[1]);
        const double expected = std::atan2(8000.0 - pointer[1], pointer[0] - 10000.0) * 180 / kPi - 90;
        // Angles a whole turn apart are the same direction, so the difference is folded into -180
        // to 180 first: straight below the vertex, 180 and -180 both pass.
        const double turned = std::remainder(r.m.RulerAngle - expected, 360.0);
        EXPECT_NEAR(turned, 0, 0.05) << pointer[0] << "," << pointer[1];
    }
}

TEST(MiddleDragTest, TurnsInMoveModeAndRestoresTheMode) {
    for (const bool rotateMode : {false, true}) {
        RulerAt r(10000, 8000, 0);
        if (rotateMode) {
            r.dialog.MnuFileRotate_Click();
        }
        r.ruler.Form_MouseDown(4, 0, 12000, 8000);
        EXPECT_EQ(r.ruler.MousePointer, kRotatePointer);
        // From level with the vertex on its right to straight above it is a quarter turn.
        r.ruler.Form_MouseMove(4, 0, 10000, 6000);
        EXPECT_NEAR(r.m.RulerAngle, 90, 0.001);
        r.ruler.Form_MouseUp(4, 0, 10000, 6000);
        EXPECT_EQ(r.ruler.FlagRotate, rotateMode ? kTrue : kFalse);
        EXPECT_EQ(r.ruler.MousePointer, rotateMode ? kRotatePointer : kDefaultPointer);
        EXPECT_NEAR(r.m.SavedAngle, 90, 0.001);
    }
}

// No flag marks a middle drag: a move with the middle button alone turns the ruler from the last press point,
// which before any press is the screen's origin. Here the origin and the pointer stand on one line through the
// vertex, on either side of it: half a turn.
TEST(MiddleDragTest, AMiddleMoveBeforeAnyPressTurnsFromTheScreensOrigin) {
    RulerAt r(10000, 8000, 0);
    r.ruler.Form_MouseMove(kMiddleButton, 0, 20000, 16000);
    EXPECT_EQ(r.m.RulerAngle, 180);
}

TEST(MiddleDragTest, AShiftMiddleClickLeavesTheModeAlone) {
    RulerAt r(10000, 8000, 0);
    r.ruler.Form_MouseDown(4, 1, 12000, 8000);
    // The press started no turn, so its release has no mode to bring back and must leave neither
    // the flag nor the rotate pointer behind.
    r.ruler.Form_MouseUp(4, 1, 12000, 8000);
    EXPECT_EQ(r.ruler.FlagRotate, kFalse);
    EXPECT_EQ(r.ruler.MousePointer, kDefaultPointer);
}

TEST(PointerTest, ModifiersAndButtonPairsStartNothing) {
    RulerAt r(10000, 8000, 0);
    // Three modifiers singly, then two of them together; after each round the double click must
    // open nothing either.
    for (const Integer shift : {1, 2, 4, 3}) {
        r.ruler.Form_MouseDown(1, shift, 11000, 8500);
        r.ruler.Form_MouseMove(1, shift, 12000, 9500);
        r.ruler.Form_MouseUp(1, shift, 12000, 9500);
        r.ruler.Form_DblClick();
    }
    r.ruler.Form_MouseDown(1, 0, 11000, 8500);
    r.ruler.Form_MouseMove(5, 0, 13000, 9000);  // left and middle together
    EXPECT_EQ(r.m.VertexX, r.m.SavedX);
    EXPECT_EQ(r.m.RulerAngle, 0);
    EXPECT_FALSE(r.dialog.window.visible);
    EXPECT_TRUE(r.platform.popups.empty());
}

TEST(PointerTest, AMoveWithoutAPressOnlyRewritesTheFields) {
    RulerAt r(10000, 8000, 0);
    const int shapes = r.platform.shapeCount;
    const Single vertexX = r.m.VertexX;
    r.m.RulerLength = 6804;  // 12 cm, not yet laid out
    // A left button reported as held is not enough to drag the ruler: without a press there is no
    // point to measure from. The length was set without a layout, so the field shows 6804 / 567 =
    // 12 while the shape stays as it was.
    r.ruler.Form_MouseMove(1, 0, 500, 500);
    EXPECT_EQ(r.platform.shapeCount, shapes);
    EXPECT_EQ(r.m.VertexX, vertexX);
    EXPECT_EQ(r.dialog.Text1[0].Text(), "12");
}

TEST(PointerTest, DoubleClickOpensTheDialogUnlessAModifierWasHeld) {
    const struct {
        Integer shift;
        bool opens;
    } cases[] = {{0, true},
                 {kShiftMask, false},
                 {kCtrlMask, false},
                 {kAltMask, false},
                 {static_cast<Integer>(kShiftMask | kCtrlMask), false}};
    for (const auto& c : cases) {
        RulerAt r(10000, 8000, 0);
        r.ruler.PointerDown(1, c.shift, 11000, 8500);
        r.ruler.PointerUp(1, c.shift, 11000, 8500);
        // The double click carries no modifiers of its own, so the ruler has to remember those of
        // the press before it.
        r.ruler.PointerDoubleClick(11000, 8500);
        EXPECT_EQ(r.dialog.window.visible, c.opens) << "modifiers " << c.shift;
    }
}

TEST(PointerRoutingTest, APressOnTheStripKeepsItsDragOutsideTheShape) {
    RulerAt r(10000, 8000, 0);
    const Single farEnd = r.ruler.CornerTw[2].x;
    r.ruler.PointerDown(1, 0, farEnd - 100, 8500);
    EXPECT_EQ(r.ruler.Captured(), PointerTarget::Image1);
    // While the strip holds the capture, the cursor is the strip's wherever it is asked for, even
    // at a point off the ruler.
    EXPECT_EQ(r.ruler.CursorAt(0, 0), Cursor::SizeWestEast);
    r.ruler.PointerMove(1, 0, farEnd + 2000, 500);  // far off the ruler
    // The press was 100 short of the end and the pointer went 2000 past it, so the length grows by
    // 2100. The pointer's height plays no part.
    EXPECT_EQ(r.m.RulerLength, 5670 + 2100);
    r.ruler.PointerUp(1, 0, farEnd + 2000, 500);
    EXPECT_EQ(r.ruler.Captured(), PointerTarget::None);
    EXPECT_EQ(r.ruler.CursorAt(12000, 8500), Cursor::Default);
    r.dialog.MnuFileRotate_Click();
    EXPECT_EQ(r.ruler.CursorAt(12000, 8500), Cursor::Rotate);
}

TEST(PointerRoutingTest, AReleaseThatNeverArrivedEndsTheCaptureAtTheNextMove) {
    RulerAt r(10000, 8000, 0);
    r.platform.menuAnswers = {-1};
    r.ruler.PointerDown(2, 0, 12000, 8500);  // the menu takes the release
    // The move reports no button held, which is the only sign left that the press is over.
    r.ruler.PointerMove(0, 0, 12000, 8500);
    EXPECT_EQ(r.ruler.Captured(), PointerTarget::None);
}

}  // namespace
}  // namespace ortelo
