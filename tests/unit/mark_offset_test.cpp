// A mark's distance along the ruler is the signed projection of the pointer, seen from the vertex, onto the
// ruler's axis: also within a twip of the vertex's column, on either side of it and in it.

#include <gtest/gtest.h>

#include <cmath>

#include "started_ruler.h"

namespace ortelo {
namespace {

TEST(MarkOffsetTest, ThePointerBesideTheVertexColumnProjectsOntoTheAxis) {
    const struct {
        Single angle;
        double dx;
        double dy;
    } cases[] = {
        {0, -0.5, 500},   {0, 0.5, 500},   {0, -1, 500},    {0, 1, 500},  {0, 0, 500},     {0, 0, -500},    {0, 0, 0},
        {90, -0.5, -300}, {90, 0.5, -300}, {90, -0.5, 300}, {90, 0, 300}, {30, -0.5, 800}, {30, 0.5, -800},
    };
    constexpr Single kVertex = 5000;
    for (const auto& c : cases) {
        RulerAt r(kVertex, kVertex, c.angle, kUnitTwips);
        r.ruler.Form_KeyDown(kKeyShift, kShiftMask);
        r.ruler.Form_MouseMove(0, kShiftMask, ToSingle(kVertex + c.dx), ToSingle(kVertex + c.dy));
        const double a = c.angle * kPi / 180;
        const double along = c.dx * std::cos(a) - c.dy * std::sin(a);  // the screen's Y axis points down
        EXPECT_NEAR(r.m.MarkOffsets[1], along, 0.01) << c.angle << " at " << c.dx << ", " << c.dy;
    }
}

}  // namespace
}  // namespace ortelo
