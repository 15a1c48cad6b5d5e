// The arrow keys on a screen whose pixels are 12 twips wide and 20 twips high, read in the unit "пиксел".

#include <gtest/gtest.h>

#include "core/input.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

// The vertex stands on pixel (500, 300). A step moves it by whole pixels of its own axis: 10 without a
// modifier, 1 with Ctrl, none with Shift or Alt. In Rotate mode the length field follows the pixel size along
// the turned axis: 5670 twips are 472.5 pixels of 12 twips across, and fewer as the ruler leans towards the
// 20-twip pixels of the vertical.
TEST(UnequalPixelsTest, EachArrowStepsWholePixelsOfItsOwnAxis) {
    const struct {
        bool rotate;
        Integer key;
        Integer shift;
        Single savedX;
        Single savedY;
        Single savedAngle;
        const char* x;
        const char* y;
        const char* angle;
        const char* length;
    } cases[] = {
        {false, kKeyLeft, 0, 5880, 6000, 0, "490", "300", "0", "472.5"},
        {false, kKeyRight, 0, 6120, 6000, 0, "510", "300", "0", "472.5"},
        {false, kKeyUp, 0, 6000, 5800, 0, "500", "290", "0", "472.5"},
        {false, kKeyDown, 0, 6000, 6200, 0, "500", "310", "0", "472.5"},
        {false, kKeyLeft, kCtrlMask, 5988, 6000, 0, "499", "300", "0", "472.5"},
        {false, kKeyUp, kCtrlMask, 6000, 5980, 0, "500", "299", "0", "472.5"},
        {false, kKeyDown, kCtrlMask, 6000, 6020, 0, "500", "301", "0", "472.5"},
        {false, kKeyRight, kShiftMask, 6000, 6000, 0, "500", "300", "0", "472.5"},
        {false, kKeyUp, kAltMask, 6000, 6000, 0, "500", "300", "0", "472.5"},
        {true, kKeyLeft, 0, 6000, 6000, 10, "500", "300", "10", "460.3229"},
        {true, kKeyUp, kCtrlMask, 6000, 6000, 1, "500", "300", "1", "472.3721"},
        // 350 degrees, laid out from its own rounded radians, ends a digit apart from 10.
        {true, kKeyRight, 0, 6000, 6000, 350, "500", "300", "350", "460.323"},
        {true, kKeyDown, kCtrlMask, 6000, 6000, 359, "500", "300", "359", "472.3721"},
        {true, kKeyDown, kShiftMask, 6000, 6000, 0, "500", "300", "0", "472.5"},
    };
    for (const auto& c : cases) {
        RulerAt r(6000, 6000, 0, kUnitPixels, FakeScreen{1920, 1080, 12, 20});
        if (c.rotate) {
            r.dialog.MnuFileRotate_Click();
        }
        r.ruler.Form_KeyDown(c.key, c.shift);
        EXPECT_EQ(r.m.SavedX, c.savedX) << c.key << "+" << c.shift;
        EXPECT_EQ(r.m.SavedY, c.savedY) << c.key << "+" << c.shift;
        EXPECT_EQ(r.m.SavedAngle, c.savedAngle) << c.key << "+" << c.shift;
        EXPECT_EQ(r.dialog.Text1[2].Text(), c.x) << c.key << "+" << c.shift;
        EXPECT_EQ(r.dialog.Text1[3].Text(), c.y) << c.key << "+" << c.shift;
        EXPECT_EQ(r.dialog.Text1[4].Text(), c.angle) << c.key << "+" << c.shift;
        EXPECT_EQ(r.dialog.Text1[0].Text(), c.length) << c.key << "+" << c.shift;
    }
}

}  // namespace
}  // namespace ortelo
