// A pending mark is fixed by a left or middle click with Shift alone held; a right click, or a click with
// Ctrl held as well, leaves it pending, and releasing Shift then takes it away.

#include <gtest/gtest.h>

#include "started_ruler.h"

namespace ortelo {
namespace {

TEST(MarkButtonsTest, OnlyALeftOrMiddleClickWithShiftAloneFixesTheMark) {
    const struct {
        const char* click;
        Integer button;
        Integer shift;
        bool fixed;
    } cases[] = {
        {"left with Shift", kLeftButton, kShiftMask, true},
        {"middle with Shift", kMiddleButton, kShiftMask, true},
        {"right with Shift", kRightButton, kShiftMask, false},
        {"left with Shift and Ctrl", kLeftButton, kShiftMask + kCtrlMask, false},
        {"middle with Shift and Alt", kMiddleButton, kShiftMask + kAltMask, false},
    };
    for (const auto& c : cases) {
        RulerAt r(5000, 5000, 0);
        r.ruler.Form_KeyDown(kKeyShift, kShiftMask);
        r.ruler.Form_MouseMove(0, kShiftMask, 6000, 5500);
        ASSERT_EQ(r.m.MarkPending, kTrue) << c.click;
        r.ruler.Form_MouseDown(c.button, c.shift, 6000, 5500);
        EXPECT_EQ(r.m.MarkPending, c.fixed ? kFalse : kTrue) << c.click;
        r.ruler.Form_MouseUp(c.button, c.shift, 6000, 5500);
        r.ruler.Form_KeyUp(kKeyShift, 0);
        EXPECT_EQ(r.m.MarkCount, c.fixed ? 1 : 0) << c.click;
        EXPECT_EQ(r.ruler.Line1.size(), c.fixed ? 2u : 1u) << c.click;
    }
}

// The click that fixes a mark starts no drag: with Shift let go and the button still held, the pointer moves
// nothing.
TEST(MarkButtonsTest, TheClickThatFixesAMarkStartsNoDrag) {
    RulerAt r(5000, 5000, 0);
    const Single x = r.m.VertexX;
    const Single y = r.m.VertexY;
    r.ruler.Form_KeyDown(kKeyShift, kShiftMask);
    r.ruler.Form_MouseMove(0, kShiftMask, 6000, 5500);
    r.ruler.Form_MouseDown(kLeftButton, kShiftMask, 6000, 5500);
    r.ruler.Form_KeyUp(kKeyShift, 0);
    r.ruler.Form_MouseMove(kLeftButton, 0, 7000, 6000);
    EXPECT_EQ(r.m.VertexX, x);
    EXPECT_EQ(r.m.VertexY, y);
    EXPECT_EQ(r.m.MarkCount, 1);
}

}  // namespace
}  // namespace ortelo
