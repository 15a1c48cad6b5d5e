/*
 * Turns the chosen unit into twip conversions for the scale. Selecting a unit stores a pair of
 * factors for each screen axis; a second step blends them along the ruler's current angle, and
 * painting and the text fields read the blended values. That step must run again after the unit or
 * the angle changes.
 */
#include "ruler/units.h"

#include <cmath>

#include "ruler/form3.h"
#include "ruler/program.h"

namespace ortelo {

namespace {

struct UnitFactors {
    Single unitsPerTwip;
    Single divTwips;
};

// Each factor is formed in Double and stored as Single; the division comes from the stored factor, which is
// why centimetres give 56.7000008 and millimetres 56.6999969.
UnitFactors FactorsFor(int index, Single twipsPerPixel) {
    Single factor = 0;
    switch (index) {
        case 0:
            factor = ToSingle(1.0 / 567);
            return {factor, ToSingle((1.0 / factor) / 10)};
        case 1:
            factor = ToSingle(10.0 / 567);
            return {factor, ToSingle(1.0 / factor)};
        case 2:
            factor = ToSingle(1.0 / 1440);
            return {factor, ToSingle((1.0 / factor) / 10)};
        case 3:
            factor = ToSingle(1.0 / 1);
            return {factor, ToSingle((1.0 / factor) * 100)};
        case 4:
            factor = ToSingle(1.0 / twipsPerPixel);
            // At 15 twips to a pixel a division is 150 twips, ten pixels; only this unit can
            // differ between the axes.
            return {factor, ToSingle((1.0 / factor) * 10)};
        default:
            factor = ToSingle((10.0 / 567) / 0.239);
            return {factor, ToSingle((1.0 / factor) * 10)};
    }
}

// Units in ten divisions, the gap between labels: for index 2, ten divisions of 144 twips make
// 1440, one unit.
constexpr std::array<Long, kUnitCount> kLabelSteps = {1, 10, 1, 1000, 100, 100};

}  // namespace

// The index must be 0 to 5, since it also subscripts the label table.
void SelectUnitFactors(Module1& m, int index, Single twipsPerPixelX, Single twipsPerPixelY) {
    const UnitFactors x = FactorsFor(index, twipsPerPixelX);
    const UnitFactors y = FactorsFor(index, twipsPerPixelY);
    m.UnitsPerTwipX = x.unitsPerTwip;
    m.UnitsPerTwipY = y.unitsPerTwip;
    m.DivTwipsX = x.divTwips;
    m.DivTwipsY = y.divTwips;
    m.LabelStep = kLabelSteps[static_cast<std::size_t>(index)];
}

Single AlongAxis(Single x, Single y, Single sine, Single cosine) {
    const double dx = x;
    const double dy = y;
    const double xs = dx * sine;
    const double yc = dy * cosine;
    // At 0 degrees this reduces to x and at 90 to y, for positive factors.
    return ToSingle(std::sqrt((dx * dx * (dy * dy)) / (xs * xs + yc * yc)));
}

void Form3::MeAxisFactors() {
    Module1& m = program_.m;
    const Single s = ToSingle(std::sin(static_cast<double>(m.AngleRad)));
    const Single c = ToSingle(std::cos(static_cast<double>(m.AngleRad)));
    m.UnitsPerTwipAlong = AlongAxis(m.UnitsPerTwipX, m.UnitsPerTwipY, s, c);
    m.DivTwipsAlong = AlongAxis(m.DivTwipsX, m.DivTwipsY, s, c);
}

}  // namespace ortelo
