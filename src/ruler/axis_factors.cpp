// The unit factors along the ruler's axis, from the screen-axis factors and the angle last laid out.

#include <cmath>

#include "core/units.h"
#include "ruler/form3.h"

namespace ortelo {

void Form3::MeAxisFactors() {
    Module1& m = session_.m;
    const Single s = ToSingle(std::sin(static_cast<double>(m.AngleRad)));
    const Single c = ToSingle(std::cos(static_cast<double>(m.AngleRad)));
    m.UnitsPerTwipAlong = AlongAxis(m.UnitsPerTwipX, m.UnitsPerTwipY, s, c);
    m.DivTwipsAlong = AlongAxis(m.DivTwipsX, m.DivTwipsY, s, c);
}

}  // namespace ortelo
