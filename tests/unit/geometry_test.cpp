/*
 * Checks how the ruler's state becomes its geometry: the corners in twips, the window shape in
 * pixels and the two strips that change its length. Most tests write length, vertex or angle into
 * the state m of a fresh StartedRuler, call Layout and read the results back from the ruler and
 * from the fake platform, which keeps the last shape and counts them. MeProverka, which brings the
 * length back within its limits, is called directly instead. Expected numbers assume the starting
 * size of 5670 by 1134 twips, and mostly 15 twips to a pixel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "started_ruler.h"

namespace ortelo {
namespace {

// Which strip a layout places and leaves enabled; Unchanged means that it touches neither.
enum class Strip { Image1, Image2, Unchanged };

// The angle is moved by 360 at most once: 800 is stored as 440 and -400 as -40. A stored angle of
// 360 or more matches no row of the strip table, so both strips stay as they were, whereas -40
// still falls in the first row, below 45.
TEST(MeRotate1Test, NormalisesTheAngleOnceEachWayAndPicksTheLengthHandle) {
    const struct {
        Single angle;
        Single stored;
        Strip strip;
        int corner;  // whose x (Image1) or y (Image2) the strip is centred on
    } cases[] = {
        {0, 0, Strip::Image1, 2},
        {-90, 270, Strip::Image2, 1},
        {450, 90, Strip::Image2, 2},
        {45, 45, Strip::Image2, 1},
        {44.9f, 44.9f, Strip::Image1, 2},
        {135, 135, Strip::Image1, 1},
        {200, 200, Strip::Image1, 2},
        {300, 300, Strip::Image2, 2},
        {359, 359, Strip::Image1, 1},
        {360, 360, Strip::Unchanged, 0},
        {800, 440, Strip::Unchanged, 0},
        {-400, -40, Strip::Image1, 2},
        // Each bound of the table exactly and one Single below it. At 90, 180 and 270 the two rows place the
        // same strip on corners that coincide, so a degree to each side tells the rows apart there.
        {JustBelow(45), JustBelow(45), Strip::Image1, 2},
        {89, 89, Strip::Image2, 1},
        {91, 91, Strip::Image2, 2},
        {JustBelow(135), JustBelow(135), Strip::Image2, 2},
        {179, 179, Strip::Image1, 1},
        {180, 180, Strip::Image1, 2},
        {181, 181, Strip::Image1, 2},
        {JustBelow(225), JustBelow(225), Strip::Image1, 2},
        {225, 225, Strip::Image2, 1},
        {269, 269, Strip::Image2, 1},
        {270, 270, Strip::Image2, 2},
        {271, 271, Strip::Image2, 2},
        {JustBelow(315), JustBelow(315), Strip::Image2, 2},
        {315, 315, Strip::Image1, 1},
        {JustBelow(360), JustBelow(360), Strip::Image1, 1},
    };
    for (const auto& c : cases) {
        StartedRuler r;
        // Move both strips off their places, so that an unchanged strip can be told from a placed one.
        r.ruler.Image1 = {-1, 0, 400, 16200, true};
        r.ruler.Image2 = {0, -1, 28800, 400, true};
        // Written straight into the state, so the layout is what has to normalise it.
        r.m.RulerAngle = c.angle;
        r.Layout();
        EXPECT_EQ(r.m.RulerAngle, c.stored) << c.angle;
        // For Unchanged the index is only a placeholder and the corner goes unused.
        const PointL& corner = r.ruler.CornerTw[c.corner];
        switch (c.strip) {
            case Strip::Image1:
                EXPECT_TRUE(r.ruler.Image1.enabled && !r.ruler.Image2.enabled) << c.angle;
                // The strip is 400 twips thick, so centring it on the corner puts its left edge
                // 200 before it.
                EXPECT_EQ(r.ruler.Image1.left, corner.x - 200) << c.angle;
                // The other strip is disabled but not moved, so it keeps the -1 set above.
                EXPECT_EQ(r.ruler.Image2.top, -1) << c.angle;
                break;
            case Strip::Image2:
                EXPECT_TRUE(!r.ruler.Image1.enabled && r.ruler.Image2.enabled) << c.angle;
                EXPECT_EQ(r.ruler.Image2.top, corner.y - 200) << c.angle;
                EXPECT_EQ(r.ruler.Image1.left, -1) << c.angle;
                break;
            case Strip::Unchanged:
                EXPECT_TRUE(r.ruler.Image1.enabled && r.ruler.Image2.enabled) << c.angle;
                EXPECT_EQ(r.ruler.Image1.left, -1) << c.angle;
                EXPECT_EQ(r.ruler.Image2.top, -1) << c.angle;
                break;
        }
    }
}

TEST(MeRotate1Test, CornersAtZeroAndAtAFullTurnAreTheRectangle) {
    // 360 is not reduced to 0 by the layout, so its sine and cosine are computed in their own
    // right and must still round to the same corners.
    for (const Single angle : {0.0f, 360.0f}) {
        StartedRuler r;
        r.m.VertexX = 1000;
        r.m.VertexY = 2000;
        r.m.RulerAngle = angle;
        r.Layout();
        // From the vertex, 1000 + 5670 = 6670 across and 2000 + 1134 = 3134 down; the fifth point
        // repeats the first and closes the outline.
        const PointL expected[5] = {{1000, 2000}, {6670, 2000}, {6670, 3134}, {1000, 3134}, {1000, 2000}};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(r.ruler.CornerTw[i].x, expected[i].x) << angle << " point " << i;
            EXPECT_EQ(r.ruler.CornerTw[i].y, expected[i].y) << angle << " point " << i;
        }
    }
}

TEST(MeRotate1Test, RoundsCornersAndPixelsHalfToEven) {
    StartedRuler r;
    r.m.VertexX = 2.5f;
    r.m.VertexY = 3.5f;
    r.m.RulerAngle = 0;
    r.Layout();
    EXPECT_EQ(r.ruler.CornerTw[0].x, 2);
    EXPECT_EQ(r.ruler.CornerTw[0].y, 4);
    // 5672 / 15 = 378.13 and 1138 / 15 = 75.87; 22.5 twips is 1.5 pixels, which goes to 2.
    EXPECT_EQ(r.platform.shape[1].x, 378);
    // Corner 3 lies at 3.5 + 1134 = 1137.5 twips, which rounds to the even 1138 before it is
    // divided.
    EXPECT_EQ(r.platform.shape[3].y, 76);
    r.m.VertexX = 22.5f;
    r.m.VertexY = 37.5f;  // 38 twips, 2.53 pixels
    r.Layout();
    EXPECT_EQ(r.ruler.CornerTw[0].x, 22);
    // Pixels are taken from the corner already rounded to twips. Dividing 22.5 directly would give
    // 1.5 and land on pixel 2.
    EXPECT_EQ(r.platform.shape[0].x, 1);  // 22 / 15 = 1.47
    EXPECT_EQ(r.platform.shape[0].y, 3);
    StartedRuler half;
    half.m.VertexX = 22.5f * 2;  // 45 twips, exactly 3 pixels
    half.m.VertexY = 52.5f;      // 52 twips (2 is even), 3.47 pixels
    half.Layout();
    EXPECT_EQ(half.platform.shape[0].x, 3);
    // Here too the order shows: 52.5 / 15 is 3.5 and would round to 4, but the corner is 52 by
    // then.
    EXPECT_EQ(half.platform.shape[0].y, 3);
}

TEST(MeRotate1Test, PixelCornersFollowEachAxisOwnPixelSize) {
    // Pixels 15 twips wide and 12 high, so that an axis divided by the other's size is noticed.
    StartedRuler r("", FakeScreen{1920, 1080, 15, 12});
    r.m.VertexX = 3000;
    r.m.VertexY = 3000;
    r.m.RulerAngle = 30;
    r.Layout();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.platform.shape[i].x, ToLong(r.ruler.CornerTw[i].x / 15.0));
        EXPECT_EQ(r.platform.shape[i].y, ToLong(r.ruler.CornerTw[i].y / 12.0));
    }
    // At 30 degrees the far end lies up and to the right of the vertex by the rotated length.
    EXPECT_EQ(r.ruler.CornerTw[1].x, ToLong(3000 + ToSingle(5670 * std::cos(ToSingle(30 / 180.0 * kPi)))));
    // Y grows downward, hence the minus: 3000 - 2835 = 165. The radians and the product are
    // narrowed to Single on the way, as a result computed in double throughout could round
    // differently.
    EXPECT_EQ(r.ruler.CornerTw[1].y, ToLong(3000 - ToSingle(5670 * std::sin(ToSingle(30 / 180.0 * kPi)))));
}

TEST(MeRotate1Test, AQuarterTurnInSingleLiesJustPastNinetyDegrees) {
    StartedRuler r;
    r.m.RulerAngle = 90;
    r.Layout();
    // The Single nearest to a quarter turn is slightly larger than the true value, so the cosine
    // comes out just below 0.
    EXPECT_GT(static_cast<double>(r.m.AngleRad), kPi / 2);
    const double farEndOffset = r.m.RulerLength * std::cos(static_cast<double>(r.m.AngleRad));
    EXPECT_LT(farEndOffset, 0);
    // Less than half a twip, so the offset vanishes in rounding and the ruler stands exactly
    // upright.
    EXPECT_GT(farEndOffset, -0.5);
    EXPECT_EQ(r.ruler.CornerTw[1].x, r.ruler.CornerTw[0].x);
    EXPECT_EQ(r.ruler.CornerTw[1].y, r.ruler.CornerTw[0].y - 5670);
    // The width lies to the right of the axis seen from the vertex: at 90 degrees, towards larger X.
    EXPECT_EQ(r.ruler.CornerTw[3].x, r.ruler.CornerTw[0].x + 1134);
}

TEST(MeProverkaTest, KeepsTheLengthBetweenTenCentimetresAndTheDiagonal) {
    // The screen's diagonal in twips, 1920 x 15 by 1080 x 15, is the upper limit; the lower one,
    // 5670, is about 10 cm at 1440 twips to the inch. Both limits are themselves allowed, the next
    // Single above the diagonal is cut back, and NaN ends at the lower limit.
    const Single diagonal = ToSingle(std::sqrt(28800.0 * 28800 + 16200.0 * 16200));
    const struct {
        Single length;
        Single expected;
        bool redrawn;
    } cases[] = {
        {100, 5670, true},           {-3, 5670, true},
        {5669.99f, 5670, true},      {5670, 5670, false},
        {diagonal, diagonal, false}, {std::nextafter(diagonal, INFINITY), diagonal, true},
        {1e30f, diagonal, true},     {INFINITY, diagonal, true},
        {NAN, 5670, true},
    };
    for (const auto& c : cases) {
        StartedRuler r;
        r.m.RulerLength = c.length;
        const int shapesBefore = r.platform.shapeCount;
        r.ruler.MeProverka();
        EXPECT_EQ(r.m.RulerLength, c.expected) << c.length;
        // A length that had to be corrected is laid out again exactly once; one within the limits
        // causes no new shape.
        EXPECT_EQ(r.platform.shapeCount - shapesBefore, c.redrawn ? 1 : 0) << c.length;
        EXPECT_TRUE(r.ruler.window.enabled);
    }
}

TEST(MeRotate1Test, ExtremeValuesStillGiveAShape) {
    const struct {
        Single length;
        Single x;
        Single angle;
    } cases[] = {
        {1e30f, 0, 0}, {5670, 1e30f, 10}, {5670, -1e30f, 10}, {INFINITY, 0, 0}, {5670, 0, NAN}, {5670, 0, 1e30f},
    };
    for (const auto& c : cases) {
        // The values go into the state without a call to MeProverka, so the layout meets them
        // unlimited. Only the arrival of one more shape is checked, not where its points lie.
        StartedRuler r;
        r.m.RulerLength = c.length;
        r.m.VertexX = c.x;
        r.m.RulerAngle = c.angle;
        // Taken after the start, so that shapes made while starting do not count.
        const int shapesBefore = r.platform.shapeCount;
        r.Layout();
        EXPECT_EQ(r.platform.shapeCount, shapesBefore + 1);
    }
}

}  // namespace
}  // namespace ortelo
