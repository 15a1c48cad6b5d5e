// The ruler's window in pixels: it covers the box of every monitor, and the shape cut on it is the ruler's
// corners counted from the window's top-left corner, with the box the outline can reach.

#include "core/window_shape.h"

#include <gtest/gtest.h>

#include <vector>

namespace ortelo {
namespace {

TEST(WindowShapeTest, TheWindowCoversTheMonitorsBoxInEachAxissPixels) {
    const WindowCover cover = CoverOf({-19200, -1500, 48000, 17700}, 12, 10);
    EXPECT_EQ((std::vector<Long>{cover.origin.x, cover.origin.y, cover.width, cover.height}),
              (std::vector<Long>{-1600, -150, 4000, 1770}));
}

TEST(WindowShapeTest, TheCornersCountFromTheWindowAndTheBoxTakesTheOutlinesReach) {
    const PointL corners[4] = {{100, 200}, {300, 150}, {320, 400}, {90, 420}};
    const struct {
        const char* window;
        PointL origin;
    } cases[] = {{"on the primary", {0, 0}}, {"left of and above it", {-1280, -100}}};
    for (const auto& c : cases) {
        const WindowShape shape = ShapeOnWindow(corners, c.origin);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shape.corners[i].x, corners[i].x - c.origin.x) << c.window << " " << i;
            EXPECT_EQ(shape.corners[i].y, corners[i].y - c.origin.y) << c.window << " " << i;
        }
        // The 2-pixel outline reaches 2 pixels beyond the corners' box.
        EXPECT_EQ((std::vector<Long>{shape.left, shape.top, shape.right, shape.bottom}),
                  (std::vector<Long>{88 - c.origin.x, 148 - c.origin.y, 322 - c.origin.x, 422 - c.origin.y}))
            << c.window;
    }
}

}  // namespace
}  // namespace ortelo
