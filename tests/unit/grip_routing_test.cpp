// The length strips as the backends reach them: window positions in twips through the routing entry points,
// which find the strip, measure from its own corner and keep it for the whole drag.

#include <gtest/gtest.h>

#include "started_ruler.h"

namespace ortelo {
namespace {

constexpr PointerTarget kImage1 = PointerTarget::Image1;
constexpr PointerTarget kImage2 = PointerTarget::Image2;
constexpr PointerTarget kRuler = PointerTarget::Ruler;

// Multi-move drags at each row of the strip table. Where the ruler lies along a screen axis the far end stays
// under the pointer: the length changes by exactly the pointer's travel at every move. At the other angles the
// ruler leans 30 degrees off an axis: the first move adds the whole travel of 300 twips, which carries the end
// 300 x cos 30 = 260 twips along the strip's axis; the second adds the 40 still open, the third the last 5; the
// fourth, 150 twips back, takes off the 149 between the pointer and the end.
TEST(GripRoutingTest, TheFarEndFollowsThePointerAtEveryRow) {
    const struct {
        Single angle;
        Single vertexX;
        Single vertexY;
        Single pressX;
        Single pressY;
        Integer button;
        PointerTarget strip;
        Single along[4];   // the pointer's x on Image1, its y on Image2
        Single length[4];  // after each move
        const char* text;  // the length field after the release
    } cases[] = {
        {0, 6000, 6000, 11655, 6495, 1, kImage1, {11955, 12255, 11505, 11955}, {5970, 6270, 5520, 5970}, "5970"},
        {60, 6000, 12000, 9000, 7200, 4, kImage2, {6900, 6900, 6900, 7050}, {5970, 6010, 6015, 5866}, "5866"},
        {90, 6000, 12000, 6495, 6405, 1, kImage2, {6105, 5805, 6555, 6105}, {5970, 6270, 5520, 5970}, "5970"},
        {120, 12000, 12000, 10065, 6645, 4, kImage2, {6345, 6345, 6345, 6495}, {5970, 6010, 6015, 5866}, "5866"},
        {150, 12000, 9000, 7200, 6105, 1, kImage1, {6900, 6900, 6900, 7050}, {5970, 6010, 6015, 5866}, "5866"},
        {180, 12000, 6000, 6405, 5505, 4, kImage1, {6105, 5805, 6555, 6105}, {5970, 6270, 5520, 5970}, "5970"},
        {240, 12000, 3000, 9105, 7800, 1, kImage2, {8100, 8100, 8100, 7950}, {5970, 6010, 6015, 5866}, "5866"},
        {270, 12000, 3000, 11505, 8595, 4, kImage2, {8895, 9195, 8445, 8895}, {5970, 6270, 5520, 5970}, "5970"},
        {300, 6000, 3000, 7935, 8355, 1, kImage2, {8655, 8655, 8655, 8505}, {5970, 6010, 6015, 5866}, "5866"},
        {330, 6000, 6000, 10800, 8880, 4, kImage1, {11100, 11100, 11100, 10950}, {5970, 6010, 6015, 5866}, "5866"},
    };
    for (const auto& c : cases) {
        RulerAt r(c.vertexX, c.vertexY, c.angle, kUnitTwips);
        r.ruler.PointerDown(c.button, 0, c.pressX, c.pressY);
        ASSERT_EQ(r.ruler.Captured(), c.strip) << c.angle;
        Single x = c.pressX;
        Single y = c.pressY;
        for (int i = 0; i < 4; ++i) {
            (c.strip == kImage1 ? x : y) = c.along[i];
            r.ruler.PointerMove(c.button, 0, x, y);
            EXPECT_EQ(r.m.RulerLength, c.length[i]) << c.angle << " move " << i;
        }
        r.ruler.PointerUp(c.button, 0, x, y);
        EXPECT_EQ(r.ruler.Captured(), PointerTarget::None) << c.angle;
        EXPECT_EQ(r.dialog.Text1[0].Text(), c.text) << c.angle;
        EXPECT_EQ(r.m.VertexX, c.vertexX) << c.angle;
        EXPECT_EQ(r.m.VertexY, c.vertexY) << c.angle;
    }
}

// On a screen of 20 twips a pixel the 400-twip strip is 20 pixels thick, and with the vertex at (16010, 10010)
// the strip's edges fall between pixels. Of its two edges across the ruler only the one facing the vertex lies
// inside the ruler's shape; the pixel beside it, towards the vertex, belongs to the ruler body, where a press
// starts a move. Each press is followed by a move of 200 twips away from the vertex.
TEST(GripRoutingTest, TheLastColumnOrRowOfTheStripIsTheEdgeFacingTheVertex) {
    const struct {
        Single angle;
        Single x;
        Single y;
        PointerTarget target;
        Single dx;
        Single dy;
    } cases[] = {
        // At 0 degrees Image1's first column, 21480, faces the vertex;
        {0, 21460, 10500, kRuler, 200, 0},
        {0, 21480, 10500, kImage1, 200, 0},
        // at 90 Image2's last row, 4520;
        {90, 16500, 4540, kRuler, 0, -200},
        {90, 16500, 4520, kImage2, 0, -200},
        // at 180 Image1's last column, 10520;
        {180, 10540, 9500, kRuler, -200, 0},
        {180, 10520, 9500, kImage1, -200, 0},
        // at 270 Image2's first row, 15480.
        {270, 15500, 15460, kRuler, 0, 200},
        {270, 15500, 15480, kImage2, 0, 200},
    };
    for (const auto& c : cases) {
        RulerAt r(16010, 10010, c.angle, kUnitTwips, FakeScreen{1920, 1080, 20, 20});
        r.ruler.PointerDown(1, 0, c.x, c.y);
        EXPECT_EQ(r.ruler.Captured(), c.target) << c.angle << " at " << c.x << "," << c.y;
        r.ruler.PointerMove(1, 0, c.x + c.dx, c.y + c.dy);
        r.ruler.PointerUp(1, 0, c.x + c.dx, c.y + c.dy);
        const bool grip = c.target != kRuler;
        EXPECT_EQ(r.m.RulerLength, grip ? 5870 : 5670) << c.angle << " at " << c.x << "," << c.y;
        EXPECT_EQ(r.m.VertexX, grip ? 16010 : 16010 + c.dx) << c.angle << " at " << c.x << "," << c.y;
        EXPECT_EQ(r.m.VertexY, grip ? 10010 : 10010 + c.dy) << c.angle << " at " << c.x << "," << c.y;
    }
}

// The snapshot's angle, not the strip under the pointer, sets the direction of the change, and the two part
// when an angle typed into the dialog reaches the snapshot before the ruler is laid out at it. Each bound of the
// rows is taken exactly and one Single below, with Image1 laid out at 0 degrees and Image2 at 90 degrees; the
// grip is moved 100 twips to the right or downward.
TEST(GripRoutingTest, TheSnapshotAngleOnAndJustBelowEachBoundPicksTheDirection) {
    const struct {
        Single saved;
        PointerTarget strip;
        Single change;
    } cases[] = {
        // Image1 lengthens to the right below 45, to the left from there below 225, to the right again below 360.
        {JustBelow(45), kImage1, 100},
        {45, kImage1, -100},
        {JustBelow(225), kImage1, -100},
        {225, kImage1, 100},
        {JustBelow(360), kImage1, 100},
        {360, kImage1, 0},
        // Image2 upward below 135, downward from there below 315.
        {JustBelow(135), kImage2, -100},
        {135, kImage2, 100},
        {JustBelow(315), kImage2, 100},
        {315, kImage2, 0},
    };
    for (const auto& c : cases) {
        const bool image1 = c.strip == kImage1;
        RulerAt r(6000, image1 ? 6000 : 12000, image1 ? 0 : 90, kUnitTwips);
        r.m.SavedAngle = c.saved;
        const Single x = image1 ? 11655 : 6495;
        const Single y = image1 ? 6495 : 6405;
        r.ruler.PointerDown(1, 0, x, y);
        ASSERT_EQ(r.ruler.Captured(), c.strip) << c.saved;
        r.ruler.PointerMove(1, 0, image1 ? x + 100 : x, image1 ? y : y + 100);
        EXPECT_EQ(r.m.RulerLength, 5670 + c.change) << c.saved;
    }
}

}  // namespace
}  // namespace ortelo
