// The release of a drag that began on a length strip goes to the strip wherever the pointer is then, also where
// no move brought the strip under it: it is the release that brings the length back within its limits.

#include <gtest/gtest.h>

#include <cmath>

#include "started_ruler.h"

namespace ortelo {
namespace {

TEST(GripReleaseTest, AReleaseOffTheStripStillLimitsTheLength) {
    const Single diagonal = ToSingle(std::sqrt(28800.0 * 28800 + 16200.0 * 16200));
    const struct {
        const char* where;
        Single dx;       // the move from the press, along the ruler
        Single release;  // where the release comes, from the end of the move
        Single y;
        Single length;
    } cases[] = {
        {"on the strip, beyond the longest length", 40000, 0, 8500, diagonal},
        {"off the strip, beyond the longest length", 40000, -1000, 8500, diagonal},
        {"off the ruler, beyond the longest length", 40000, -1000, 500, diagonal},
        {"off the strip, short of the shortest length", -3000, -1000, 8500, 5670},
    };
    for (const auto& c : cases) {
        RulerAt r(2000, 8000, 0);
        const Single press = ToSingle(r.ruler.CornerTw[2].x - 100.0);
        r.ruler.PointerDown(kLeftButton, 0, press, 8500);
        ASSERT_EQ(r.ruler.Captured(), PointerTarget::Image1) << c.where;
        r.ruler.PointerMove(kLeftButton, 0, press + c.dx, c.y);
        ASSERT_EQ(r.m.RulerLength, 5670 + c.dx) << c.where;
        r.ruler.PointerUp(kLeftButton, 0, press + c.dx + c.release, c.y);
        EXPECT_EQ(r.m.RulerLength, c.length) << c.where;
        EXPECT_EQ(r.ruler.FlagResize, kFalse) << c.where;
    }
}

}  // namespace
}  // namespace ortelo
