// The surface the core draws on covers the box of every monitor; the ruler's window is the box round the
// ruler's corners with the outline's reach, cut to that surface, the corners counted from its top-left corner.

#include "core/window_shape.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace ortelo {
namespace {

TEST(WindowShapeTest, TheWindowCoversTheMonitorsBoxInEachAxissPixels) {
    const WindowCover cover = CoverOf({-19200, -1500, 48000, 17700}, 12, 10);
    EXPECT_EQ((std::vector<Long>{cover.origin.x, cover.origin.y, cover.width, cover.height}),
              (std::vector<Long>{-1600, -150, 4000, 1770}));
}

// A monitor of 1920 x 1080 pixels, the primary.
constexpr WindowCover kCover{{0, 0}, 1920, 1080};

struct ShapeCase {
    const char* name;
    PointL corners[4];
    WindowCover cover;
    PointL origin;
    Long width;
    Long height;
};

TEST(WindowShapeTest, BoundsTheCornersWithTheOutlineCutToTheMonitors) {
    const ShapeCase cases[] = {
        {"level", {{771, 502}, {1149, 502}, {1149, 578}, {771, 578}}, kCover, {769, 500}, 383, 81},
        {"turned", {{100, 500}, {300, 300}, {350, 350}, {150, 550}}, kCover, {98, 298}, 255, 255},
        {"off the left", {{-50, 10}, {30, 10}, {30, 20}, {-50, 20}}, kCover, {0, 8}, 33, 15},
        {"on the last column", {{1919, 10}, {1925, 10}, {1925, 20}, {1919, 20}}, kCover, {1917, 8}, 3, 15},
        {"past the right", {{5000, 10}, {6000, 10}, {6000, 20}, {5000, 20}}, kCover, {1919, 8}, 1, 15},
        {"above the top", {{10, -900}, {20, -900}, {20, -800}, {10, -800}}, kCover, {8, 0}, 15, 1},
        {"longer than the monitors",
         {{INT_MIN, 10}, {INT_MAX, 10}, {INT_MAX, 20}, {INT_MIN, 20}},
         kCover,
         {0, 8},
         1920,
         15},
        {"a monitor left of the primary",
         {{-1000, 10}, {-900, 10}, {-900, 20}, {-1000, 20}},
         {{-1920, 0}, 3840, 1080},
         {-1002, 8},
         105,
         15},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowShape shape = ShapeOnWindow(c.corners, c.cover);
        EXPECT_EQ(shape.origin.x, c.origin.x);
        EXPECT_EQ(shape.origin.y, c.origin.y);
        EXPECT_EQ(shape.width, c.width);
        EXPECT_EQ(shape.height, c.height);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(static_cast<long long>(shape.corners[i].x), static_cast<long long>(c.corners[i].x) - c.origin.x);
            EXPECT_EQ(static_cast<long long>(shape.corners[i].y), static_cast<long long>(c.corners[i].y) - c.origin.y);
        }
    }
}

// A window that only moved keeps its size and its corners on it; any one of them apart is another shape.
TEST(WindowShapeTest, TheSameShapeIsTheSameSizeAndCornersWhereverTheWindowLies) {
    const WindowShape shape{{100, 200}, 50, 20, {{2, 2}, {47, 2}, {47, 17}, {2, 17}}};
    WindowShape moved = shape;
    moved.origin = {-300, 900};
    EXPECT_TRUE(SameShape(shape, moved));
    struct Case {
        const char* name;
        WindowShape other;
    };
    const Case cases[] = {
        {"wider", {{100, 200}, 51, 20, {{2, 2}, {47, 2}, {47, 17}, {2, 17}}}},
        {"higher", {{100, 200}, 50, 21, {{2, 2}, {47, 2}, {47, 17}, {2, 17}}}},
        {"the first corner's x", {{100, 200}, 50, 20, {{3, 2}, {47, 2}, {47, 17}, {2, 17}}}},
        {"a corner's x", {{100, 200}, 50, 20, {{2, 2}, {47, 2}, {46, 17}, {2, 17}}}},
        {"a corner's y", {{100, 200}, 50, 20, {{2, 2}, {47, 2}, {47, 17}, {2, 16}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(SameShape(shape, c.other));
        EXPECT_FALSE(SameShape(c.other, shape));
    }
}

}  // namespace
}  // namespace ortelo
