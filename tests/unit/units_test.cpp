/*
 * Checks the factors that turn twips into the chosen unit, from the bare functions up to the
 * dialog. SelectUnitFactors fills them for each axis, AlongAxis blends two axis factors by the
 * ruler's direction, and the last tests see both at work when an option is clicked. Many
 * comparisons are exact, because the factors are Single values whose rounding is part of the
 * expected result.
 */
#include "core/units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "started_ruler.h"

namespace ortelo {
namespace {

// In each row ten divisions make one label step: 56.7 x 10 x 0.00176367 = 1 in the first, 100 x 10
// x 1 = 1000 in the fourth. Nine significant digits are enough to name one Single exactly.
TEST(UnitsTest, EachUnitSetsItsFactorsInSingle) {
    const struct {
        int index;
        Single unitsPerTwip;
        Single divTwips;
        Long labelStep;
    } cases[] = {
        {0, 0.00176366838f, 56.7000008f, 1},  {1, 0.0176366847f, 56.6999969f, 10},
        {2, 0.000694444461f, 144, 1},         {3, 1, 100, 1000},
        {4, 0.0666666701f, 149.999985f, 100}, {5, 0.0737936571f, 135.513000f, 100},
    };
    for (const auto& c : cases) {
        Module1 m;
        SelectUnitFactors(m, c.index, 15, 15);
        EXPECT_EQ(m.UnitsPerTwipX, c.unitsPerTwip) << kUnits[c.index].caption;
        EXPECT_EQ(m.UnitsPerTwipY, c.unitsPerTwip) << kUnits[c.index].caption;
        EXPECT_EQ(m.DivTwipsX, c.divTwips) << kUnits[c.index].caption;
        EXPECT_EQ(m.DivTwipsY, c.divTwips) << kUnits[c.index].caption;
        EXPECT_EQ(m.LabelStep, c.labelStep) << kUnits[c.index].caption;
    }
}

// The two divisions differ in their last bits, 56.7000008 and 56.6999969, yet ten of them must
// come to the same length. Ten of the smaller lie half a Single step below 567, and the tie goes
// to the even neighbour, 567 itself.
TEST(UnitsTest, MajorDivisionOfCentimetresAndMillimetresRoundsTo567) {
    Module1 cm;
    Module1 mm;
    SelectUnitFactors(cm, 0, 15, 15);
    SelectUnitFactors(mm, 1, 15, 15);
    EXPECT_NE(cm.DivTwipsX, mm.DivTwipsX);
    EXPECT_EQ(ToSingle(cm.DivTwipsX * 10.0), 567);
    EXPECT_EQ(ToSingle(mm.DivTwipsX * 10.0), 567);
}

TEST(UnitsTest, PixelsFollowEachAxisOwnPixelSize) {
    Module1 m;
    SelectUnitFactors(m, 4, 15, 12);
    EXPECT_EQ(m.UnitsPerTwipX, ToSingle(1.0 / 15));
    EXPECT_EQ(m.UnitsPerTwipY, ToSingle(1.0 / 12));
    // The expected value repeats the inner rounding to Single, since the division is derived from
    // the factor already rounded.
    EXPECT_EQ(m.DivTwipsY, ToSingle(1.0 / ToSingle(1.0 / 12) * 10));
    // At 168 DPI a pixel is 8.57 twips, so the pixel size need not be whole.
    SelectUnitFactors(m, 4, ToSingle(1440.0 / 168), ToSingle(1440.0 / 168));
    EXPECT_EQ(m.UnitsPerTwipX, ToSingle(1.0 / ToSingle(1440.0 / 168)));
}

TEST(AlongAxisTest, IsTheEllipseRadiusInTheRulerDirection) {
    const Single x = ToSingle(1.0 / 15);
    const Single y = ToSingle(1.0 / 12);
    const auto along = [&](double degrees) {
        const Single radians = ToSingle(degrees / 180 * kPi);
        return AlongAxis(x, y, ToSingle(std::sin(static_cast<double>(radians))),
                         ToSingle(std::cos(static_cast<double>(radians))));
    };
    EXPECT_EQ(along(0), x);
    EXPECT_EQ(along(180), x);
    EXPECT_FLOAT_EQ(along(90), y);
    EXPECT_FLOAT_EQ(along(270), y);
    // The radius at 45 degrees is about 0.0736; a plain mean of the two factors would be 0.075 and
    // fail by far.
    const double expected45 = std::sqrt(2.0 * x * x * y * y / (x * x + y * y));
    EXPECT_NEAR(along(45), expected45, 1e-7);
    // Equal axes give the same factor at every angle, up to the last bits.
    for (double degrees = 0; degrees < 360; degrees += 7.5) {
        const Single radians = ToSingle(degrees / 180 * kPi);
        EXPECT_FLOAT_EQ(AlongAxis(x, x, ToSingle(std::sin(static_cast<double>(radians))),
                                  ToSingle(std::cos(static_cast<double>(radians)))),
                        x);
    }
}

TEST(UnitSelectionTest, RewritesSuffixesFieldsAndScaleAtOnce) {
    StartedRuler r;
    const int paintsBefore = r.platform.canvas.clears;
    r.dialog.Option1[0].value = false;
    r.dialog.Option1[1].value = true;
    r.dialog.Option1_Click(1);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(r.dialog.Label2[n].caption, "мм");
    }
    EXPECT_EQ(r.dialog.Label2[4].caption, "°");
    EXPECT_EQ(r.dialog.Text1[0].Text(), "100");
    EXPECT_EQ(r.dialog.Text1[1].Text(), "20");
    // Exactly one clear: rewriting the suffixes and fields must not cause a repaint each.
    EXPECT_EQ(r.platform.canvas.clears, paintsBefore + 1);
    EXPECT_GE(r.platform.refreshes[static_cast<int>(FormId::Ruler)], 1);
}

TEST(UnitSelectionTest, AlongAxisFactorsFollowTheAngleOnPixelsOfUnequalSize) {
    StartedRuler r("", FakeScreen{1920, 1080, 15, 12});
    r.dialog.Option1_Click(4);
    EXPECT_EQ(r.m.UnitsPerTwipAlong, r.m.UnitsPerTwipX);
    EXPECT_EQ(r.m.DivTwipsAlong, r.m.DivTwipsX);
    // The angle is written straight into the state, so the layout and the update are run by hand
    // before the factors are read.
    r.m.RulerAngle = 90;
    r.Layout();
    r.ruler.MeTextUpdate();
    EXPECT_FLOAT_EQ(r.m.UnitsPerTwipAlong, r.m.UnitsPerTwipY);
    EXPECT_FLOAT_EQ(r.m.DivTwipsAlong, r.m.DivTwipsY);
}

}  // namespace
}  // namespace ortelo
