// The release of a drag that began on a length strip goes to the strip wherever the pointer is then: it is the
// release that brings the length back within its limits.

#include <gtest/gtest.h>

#include <cmath>

#include "started_ruler.h"

namespace ortelo {
namespace {

TEST(GripReleaseTest, AReleaseOffTheStripStillLimitsTheLength) {
    const Single diagonal = ToSingle(std::sqrt(28800.0 * 28800 + 16200.0 * 16200));
    const struct {
        const char* where;
        Single dx;  // from the press, along the ruler
        Single y;
        Single length;
    } cases[] = {
        {"on the strip, beyond the longest length", 40000, 8500, diagonal},
        {"off the ruler, beyond the longest length", 40000, 500, diagonal},
        {"off the ruler, short of the shortest length", -3000, 500, 5670},
    };
    for (const auto& c : cases) {
        RulerAt r(2000, 8000, 0);
        const Single farEnd = r.ruler.CornerTw[2].x;
        r.ruler.PointerDown(LeftButton, 0, farEnd - 100, 8500);
        ASSERT_EQ(r.ruler.Captured(), PointerTarget::Image1) << c.where;
        r.ruler.PointerMove(LeftButton, 0, farEnd - 100 + c.dx, c.y);
        ASSERT_EQ(r.m.RulerLength, 5670 + c.dx) << c.where;
        r.ruler.PointerUp(LeftButton, 0, farEnd - 100 + c.dx, c.y);
        EXPECT_EQ(r.m.RulerLength, c.length) << c.where;
        EXPECT_EQ(r.ruler.FlagResize, kFalse) << c.where;
    }
}

}  // namespace
}  // namespace ortelo
