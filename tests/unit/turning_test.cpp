// Turning drags through the routing entry points, read off the angle field of the open dialog move by move.

#include <gtest/gtest.h>

#include <vector>

#include "started_ruler.h"

namespace ortelo {
namespace {

struct TurnStep {
    Single x;
    Single y;
    const char* angle;  // the angle field after this move
};

// How the drag begins.
struct TurnPress {
    Single saved;       // the angle the ruler is laid out and at rest at
    const char* typed;  // or an angle typed into the dialog and applied, which the snapshot keeps as typed
    Integer button;     // 1 in Rotate mode, 4 (the middle button) in Move mode
    Single x;
    Single y;
};

struct TurnCase {
    const char* name;
    TurnPress press;
    std::vector<TurnStep> steps;
};

// The vertex is at (10005, 8010), on pixel 667, 534. The change is the angle from the press point's direction to
// the pointer's, both seen from the vertex, counter-clockwise; a pointer in the vertex's column counts as 0.1 twip
// over on the press point's side, and so does a press in that column, on the pointer's side. Half a turn comes
// out of the arctangents as 180 exactly, and the sum with the snapshot is brought back once each way.
TEST(TurningDragTest, TheAngleFieldFollowsEveryMoveToTheDigit) {
    const std::vector<TurnCase> cases = {
        // The press lies straight below the vertex and counts as 0.1 twip to the pointer's side, so the pointer
        // 63.43 degrees below the right turns the ruler by 26.55, not 26.57; with the pointer in the column as
        // well both count as 0.1 twip to the right, and back on the press point the angle is 0 again.
        {"a press straight below the vertex",
         {0, nullptr, 1, 10005, 8505},
         {{10500, 9000, "26.55348"}, {10005, 9000, "359.9942"}, {9510, 9000, "333.4465"}, {10005, 8505, "0"}}},
        {"a pointer crossing over the vertex from its right to its left",
         {0, nullptr, 4, 12000, 8505},
         {{10500, 6000, "90.09998"},
          {10020, 6000, "103.5073"},
          {10005, 6000, "103.9313"},
          {9990, 6000, "104.3624"},
          {9000, 6000, "130.4999"},
          {12000, 8505, "0"}}},
        {"from its left to its right, half a turn from 180 onto 0, not 360",
         {180, nullptr, 1, 8010, 7515},
         {{9990, 6000, "104.3624"}, {10005, 6000, "103.937"}, {10020, 6000, "103.5073"}, {12000, 8505, "0"}}},
        {"a full turn from 0 back to 0",
         {0, nullptr, 1, 12000, 8010},
         {{12000, 6000, "45.21459"},
          {10005, 6000, "89.99715"},
          {8010, 8010, "180"},
          {8010, 10005, "225"},
          {10005, 10005, "270.0029"},
          {12000, 10005, "315"},
          {12000, 8025, "359.5692"},
          {12000, 8010, "0"}}},
        // A typed 360 stays 360 (the ruler lies as at 0), and so does the turn that comes back to the press.
        {"a snapshot of 360 comes back to 360",
         {0, "360", 4, 12000, 8505},
         {{10500, 6000, "90.09998"}, {12000, 8505, "360"}}},
        // 700 is laid out at 340; half a turn adds or takes 180 by the press point's side, and 880 comes back
        // only once.
        {"half a turn from a snapshot of 700, pressed right of the vertex",
         {0, "700", 1, 10155, 8910},
         {{9855, 7110, "520"}}},
        {"half a turn from a snapshot of 700, pressed left of the vertex",
         {0, "700", 4, 9855, 8910},
         {{10155, 7110, "160"}}},
    };
    for (const TurnCase& c : cases) {
        RulerAt r(10005, 8010, c.press.saved, kUnitTwips);
        r.dialog.MnuFilePar_Click();
        if (c.press.typed != nullptr) {
            r.dialog.Text1[4].SetText(c.press.typed);
            r.dialog.Command2_Click();
        }
        if (c.press.button == 1) {
            r.dialog.MnuFileRotate_Click();
        }
        r.ruler.PointerDown(c.press.button, 0, c.press.x, c.press.y);
        for (const TurnStep& step : c.steps) {
            r.ruler.PointerMove(c.press.button, 0, step.x, step.y);
            EXPECT_EQ(r.dialog.Text1[4].Text(), step.angle) << c.name << " at " << step.x << "," << step.y;
            // The state holds what the field shows; the vertex and the length stay.
            EXPECT_EQ(r.m.RulerAngle, ToSingle(ParseLeadingNumber(step.angle)))
                << c.name << " at " << step.x << "," << step.y;
            EXPECT_EQ(r.dialog.Text1[0].Text(), "5670") << c.name;
            EXPECT_EQ(r.dialog.Text1[2].Text(), "10005") << c.name;
            EXPECT_EQ(r.dialog.Text1[3].Text(), "8010") << c.name;
        }
        const TurnStep& last = c.steps.back();
        r.ruler.PointerUp(c.press.button, 0, last.x, last.y);
        EXPECT_EQ(r.m.SavedAngle, ToSingle(ParseLeadingNumber(last.angle))) << c.name;
        EXPECT_EQ(r.ruler.FlagRotate, c.press.button == 1 ? kTrue : kFalse) << c.name;
        EXPECT_TRUE(r.dialog.window.visible) << c.name;
    }
}

}  // namespace
}  // namespace ortelo
