#include "core/units.h"

#include <cmath>

namespace ortelo {

namespace {

struct UnitFactors {
    Single unitsPerTwip;
    Single divTwips;
};

// Each factor is formed in Double and stored as Single; the division comes from the stored factor, which is
// why centimetres give 56.7000008 and millimetres 56.6999969.
UnitFactors FactorsFor(const Unit& unit, Single twipsPerPixel) {
    const double twips = unit.twipsPerUnit != 0 ? unit.twipsPerUnit : static_cast<double>(twipsPerPixel);
    const Single factor = ToSingle(unit.numerator / twips / unit.divisor);
    return {factor, ToSingle((1.0 / factor) * unit.divisionMultiplier / unit.divisionDivisor)};
}

}  // namespace

void SelectUnitFactors(Module1& m, int index, Single twipsPerPixelX, Single twipsPerPixelY) {
    const Unit& unit = kUnits[static_cast<std::size_t>(index)];
    const UnitFactors x = FactorsFor(unit, twipsPerPixelX);
    const UnitFactors y = FactorsFor(unit, twipsPerPixelY);
    m.UnitsPerTwipX = x.unitsPerTwip;
    m.UnitsPerTwipY = y.unitsPerTwip;
    m.DivTwipsX = x.divTwips;
    m.DivTwipsY = y.divTwips;
    m.LabelStep = unit.labelStep;
}

Single AlongAxis(Single x, Single y, Single sine, Single cosine) {
    const double dx = x;
    const double dy = y;
    const double xs = dx * sine;
    const double yc = dy * cosine;
    return ToSingle(std::sqrt((dx * dx * (dy * dy)) / (xs * xs + yc * yc)));
}

}  // namespace ortelo
