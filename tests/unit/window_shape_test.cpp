// The surface the core draws on covers the box of every monitor; the ruler's window is the box round the
// ruler's corners with the outline's reach, as it is where it is not too large and shows on that surface, else
// cut to the surface, the corners counted from its top-left corner.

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

// A system that moves no window whole, so that every window is cut; and one that moves any.
constexpr PixelSize kMovesNone{0, 0};
constexpr PixelSize kMovesAny{INT_MAX, INT_MAX};

struct ShapeCase {
    const char* name;
    PointL corners[4];
    WindowCover cover;
    PointL origin;
    Long width;
    Long height;
};

void ExpectShape(const ShapeCase& c, const PixelSize& largestMoved) {
    SCOPED_TRACE(c.name);
    const WindowShape shape = ShapeOnWindow(c.corners, c.cover, largestMoved);
    EXPECT_EQ(shape.origin.x, c.origin.x);
    EXPECT_EQ(shape.origin.y, c.origin.y);
    EXPECT_EQ(shape.width, c.width);
    EXPECT_EQ(shape.height, c.height);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(static_cast<long long>(shape.corners[i].x), static_cast<long long>(c.corners[i].x) - c.origin.x);
        EXPECT_EQ(static_cast<long long>(shape.corners[i].y), static_cast<long long>(c.corners[i].y) - c.origin.y);
    }
}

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
        ExpectShape(c, kMovesNone);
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

// The ruler along the monitor's diagonal from its left edge, 76 pixels across, as the dialog lays it at 29.36
// degrees: its box stands out past the monitor on three sides.
constexpr PointL kAlongTheDiagonal[4] = {{0, 1002}, {1920, -78}, {1957, -12}, {37, 1068}};

TEST(WindowShapeTest, ABoxNotTooLargeThatShowsOnTheMonitorsIsTheWindowAsItIs) {
    const ShapeCase cases[] = {
        {"level", {{771, 502}, {1149, 502}, {1149, 578}, {771, 578}}, kCover, {769, 500}, 383, 81},
        {"off the left", {{-50, 10}, {30, 10}, {30, 20}, {-50, 20}}, kCover, {-52, 8}, 85, 15},
        {"on the last column", {{1919, 10}, {1925, 10}, {1925, 20}, {1919, 20}}, kCover, {1917, 8}, 11, 15},
        {"along the diagonal",
         {kAlongTheDiagonal[0], kAlongTheDiagonal[1], kAlongTheDiagonal[2], kAlongTheDiagonal[3]},
         kCover,
         {-2, -80},
         1962,
         1151},
        {"upright, as long as the diagonal",
         {{100, -600}, {176, -600}, {176, 1603}, {100, 1603}},
         kCover,
         {98, -602},
         81,
         2208},
        {"a monitor left of the primary",
         {{-2000, 10}, {-1900, 10}, {-1900, 20}, {-2000, 20}},
         {{-1920, 0}, 3840, 1080},
         {-2002, 8},
         105,
         15},
    };
    for (const ShapeCase& c : cases) {
        ExpectShape(c, kMovesAny);
    }
}

TEST(WindowShapeTest, ABoxTooLargeOrOffTheMonitorsIsCutToThem) {
    const ShapeCase cases[] = {
        {"past the right", {{5000, 10}, {6000, 10}, {6000, 20}, {5000, 20}}, kCover, {1919, 8}, 1, 15},
        {"just past the right", {{1922, 10}, {1930, 10}, {1930, 20}, {1922, 20}}, kCover, {1919, 8}, 1, 15},
        {"above the top", {{10, -900}, {20, -900}, {20, -800}, {10, -800}}, kCover, {8, 0}, 15, 1},
        {"more than twice the monitor's area",
         {{-100, -500}, {1997, -500}, {1997, 1597}, {-100, 1597}},
         kCover,
         {0, 0},
         1920,
         1080},
        {"longer than twice the monitor's width",
         {{-1000, 10}, {2837, 10}, {2837, 20}, {-1000, 20}},
         kCover,
         {0, 8},
         1920,
         15},
        {"longer than the monitors",
         {{INT_MIN, 10}, {INT_MAX, 10}, {INT_MAX, 20}, {INT_MIN, 20}},
         kCover,
         {0, 8},
         1920,
         15},
    };
    for (const ShapeCase& c : cases) {
        ExpectShape(c, kMovesAny);
    }
}

TEST(WindowShapeTest, ABoxLargerThanTheSystemMovesWholeIsCutToTheMonitors) {
    const ShapeCase alongTheDiagonal{
        "along the diagonal",
        {kAlongTheDiagonal[0], kAlongTheDiagonal[1], kAlongTheDiagonal[2], kAlongTheDiagonal[3]},
        kCover,
        {0, 0},
        1920,
        1071};
    for (const PixelSize largestMoved : {PixelSize{1920, 1080}, PixelSize{1962, 1150}, PixelSize{1961, 1151}}) {
        ExpectShape(alongTheDiagonal, largestMoved);
    }
    ShapeCase movedWhole = alongTheDiagonal;
    movedWhole.name = "along the diagonal, just small enough to be moved whole";
    movedWhole.origin = {-2, -80};
    movedWhole.width = 1962;
    movedWhole.height = 1151;
    ExpectShape(movedWhole, {1962, 1151});
}

}  // namespace
}  // namespace ortelo
