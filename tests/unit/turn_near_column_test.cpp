// Turning drags whose press or pointer lies within a twip of the vertex's column, on either side of it or in
// it: the turn is the angle between the two directions seen from the vertex, never half a turn off.

#include <gtest/gtest.h>

#include <cmath>

#include "started_ruler.h"

namespace ortelo {
namespace {

struct Offset {
    double dx;
    double dy;
};

// Counter-clockwise on the screen, whose Y axis points down.
double Direction(Offset o) {
    return std::atan2(-o.dy, o.dx) * 180 / kPi;
}

// The turn from the press to the pointer. A press in the vertex's column counts as 0.1 twip over on the
// pointer's side; a pointer in it moves both 0.1 twip towards the press's side, or to the right when the press
// is in the column as well.
double ExpectedTurn(Offset press, Offset pointer) {
    if (pointer.dx == 0) {
        const double shift = press.dx < 0 ? -0.1 : 0.1;
        press.dx += shift;
        pointer.dx += shift;
    } else if (press.dx == 0) {
        press.dx = pointer.dx < 0 ? -0.1 : 0.1;
    }
    return Direction(pointer) - Direction(press);
}

TEST(TurnNearColumnTest, ATwipEitherSideOfTheVertexColumnTurnsByTheAngleBetween) {
    const struct {
        const char* what;
        Offset press;
        Offset pointer;
    } cases[] = {
        {"press in the column, pointer half a twip left", {0, 15}, {-0.5, 15}},
        {"press in the column, pointer half a twip right", {0, 15}, {0.5, 15}},
        {"press in the column, pointer a twip left", {0, 15}, {-1, 15}},
        {"press in the column, pointer a twip right", {0, 15}, {1, 15}},
        {"press half a twip right, pointer half a twip left", {0.5, 15}, {-0.5, 15}},
        {"press half a twip left, pointer half a twip right", {-0.5, 15}, {0.5, 15}},
        {"press a twip right, pointer a twip left", {1, 15}, {-1, 15}},
        {"press a twip left, pointer a twip right", {-1, 15}, {1, 15}},
        {"press half a twip left, pointer in the column", {-0.5, 15}, {0, 15}},
        {"press half a twip right, pointer in the column", {0.5, 15}, {0, 15}},
        {"press a twip left, pointer in the column", {-1, 15}, {0, 30}},
        {"press a twip right, pointer in the column", {1, 15}, {0, 30}},
        {"press and pointer in the column", {0, 15}, {0, 30}},
        {"press a twip right, pointer further right", {1, 15}, {5, 15}},
        {"press further right, pointer a twip right", {5, 15}, {1, 15}},
        {"press a twip left, pointer further left", {-1, 15}, {-5, 15}},
        {"press further left, pointer a twip left", {-5, 15}, {-1, 15}},
        {"above the vertex, press in the column, pointer half a twip left", {0, -15}, {-0.5, -15}},
        {"above the vertex, press half a twip right, pointer half a twip left", {0.5, -15}, {-0.5, -15}},
    };
    constexpr Single kVertexX = 10005;
    constexpr Single kVertexY = 8010;
    for (const auto& c : cases) {
        RulerAt r(kVertexX, kVertexY, 0, kUnitTwips);
        ASSERT_EQ(r.m.SavedX, kVertexX);
        ASSERT_EQ(r.m.SavedY, kVertexY);
        r.ruler.Form_MouseDown(kMiddleButton, 0, ToSingle(kVertexX + c.press.dx), ToSingle(kVertexY + c.press.dy));
        r.ruler.Form_MouseMove(kMiddleButton, 0, ToSingle(kVertexX + c.pointer.dx), ToSingle(kVertexY + c.pointer.dy));
        const double turn = ExpectedTurn(c.press, c.pointer);
        EXPECT_NEAR(std::remainder(r.m.RulerAngle - turn, 360.0), 0, 1e-3) << c.what << ": turned " << turn;
    }
}

}  // namespace
}  // namespace ortelo
