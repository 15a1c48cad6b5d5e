#include "field_readback.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/angle.h"
#include "dialog/form2.h"

namespace ortelo::stress {

namespace {

// A field holds seven significant digits, and a write of the text it already shows leaves the state
// unrounded: the two may differ by a few parts in ten million.
constexpr double kDigits = 1e-6;
// Below a Single's normal numbers digits run out: its subnormal steps, in the largest twips of any unit.
constexpr double kSubnormalTwips = 1e-40;

bool Near(double a, double b, double magnitude, double slack) {
    return std::fabs(a - b) <= slack + kDigits * magnitude;
}

// How far apart two directions are, whole turns left out.
double TurnBetween(double a, double b) {
    return std::fabs(std::remainder(a - b, 360.0));
}

// Whether two angles give one direction, up to a Single's last bits of a large angle or of its radians.
bool SameDirection(double a, double b) {
    return TurnBetween(a, b) <= 1e-4 + kDigits * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

std::string FieldsDisagree(const Program& program, bool laidOutSinceTyped) {
    const Module1& m = program.m;
    const Form2& dialog = program.form2;
    const Form3& ruler = program.form3;
    const auto reading = [&dialog](int field) {
        return ParseLeadingNumber(dialog.Text1[static_cast<std::size_t>(field)].Text());
    };
    // As each change handler stores its field.
    const double length = SaturatedSingle(reading(0) / m.UnitsPerTwipAlong);
    const double width = SaturatedSingle(reading(1) / m.UnitsPerTwipAlong);
    const double x = SaturatedSingle(reading(2) / m.UnitsPerTwipX);
    const double y = SaturatedSingle(reading(3) / m.UnitsPerTwipY);
    const double angle = ReducedAngle(SaturatedSingle(reading(4)));
    const bool lengthDragged = ruler.FlagResize == kTrue;

    std::ostringstream broken;
    broken.precision(9);
    const struct {
        const char* name;
        double field;
        double state;
        bool lags;
    } values[] = {
        {"length", length, m.RulerLength, lengthDragged},
        {"width", width, m.RulerWidth, false},
        {"X", x, m.VertexX, false},
        {"Y", y, m.VertexY, false},
    };
    for (const auto& value : values) {
        if (!value.lags && !Near(value.field, value.state, std::max(std::fabs(value.field), std::fabs(value.state)),
                                 kSubnormalTwips)) {
            broken << "fields: the " << value.name << " field reads " << value.field << " twips, the state holds "
                   << value.state;
            return broken.str();
        }
    }
    if (!SameDirection(angle, m.RulerAngle)) {
        broken << "fields: the angle field reads " << angle << ", the state holds " << m.RulerAngle;
        return broken.str();
    }
    const Long scale = ToLong(ParseLeadingNumber(dialog.Text2.Text()));
    if (scale != m.ScalePercent) {
        broken << "fields: the scale field reads " << scale << " %, the state holds " << m.ScalePercent;
        return broken.str();
    }

    if (!laidOutSinceTyped || lengthDragged) {
        return "";
    }
    const double shownAngle = static_cast<double>(m.AngleRad) * 180 / kPi;
    if (!SameDirection(angle, shownAngle)) {
        broken << "fields: the angle field reads " << angle << ", the ruler lies at " << shownAngle;
        return broken.str();
    }
    // The corners the fields describe along the angle shown: the vertex, the far end, and across from them.
    const double c = std::cos(static_cast<double>(m.AngleRad));
    const double s = std::sin(static_cast<double>(m.AngleRad));
    const double expected[kCornerCount][2] = {
        {x, y},
        {x + length * c, y - length * s},
        {x + length * c + width * s, y - length * s + width * c},
        {x + width * s, y + width * c},
    };
    const double magnitude = std::fabs(x) + std::fabs(y) + std::fabs(length) + std::fabs(width);
    for (int i = 0; i < kCornerCount; ++i) {
        const PointL& shown = ruler.CornerTw[i];
        // Both sides rounded to whole twips, saturating alike beyond a Long.
        if (!Near(shown.x, ToLong(expected[i][0]), magnitude, 1) ||
            !Near(shown.y, ToLong(expected[i][1]), magnitude, 1)) {
            broken << "fields: they put corner " << i << " at " << expected[i][0] << "," << expected[i][1]
                   << ", the ruler shows it at " << shown.x << "," << shown.y;
            return broken.str();
        }
    }
    return "";
}

}  // namespace ortelo::stress
