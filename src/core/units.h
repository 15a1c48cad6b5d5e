#pragma once
// The six units of the scale, in one table the dialog and the drawing share, the twips they are measured
// in, and the combination of the screen-axis factors along the ruler's axis.

#include <array>
#include <string_view>

#include "core/module1.h"
#include "core/numbers.h"

namespace ortelo {

constexpr double kTwipsPerCentimetre = 567;
constexpr double kTwipsPerInch = 1440;

// A unit's factor is numerator / (twips per unit) / divisor, formed in Double; its tick division is
// 1 / factor * divisionMultiplier / divisionDivisor. Twips per unit 0 stands for the screen's twips per pixel.
struct Unit {
    std::string_view caption;
    double numerator;
    double twipsPerUnit;
    double divisor;
    double divisionMultiplier;
    double divisionDivisor;
    Long labelStep;
};

constexpr int kUnitCount = 6;
constexpr std::array<Unit, kUnitCount> kUnits = {{
    {"см", 1, kTwipsPerCentimetre, 1, 1, 10, 1},
    {"мм", 10, kTwipsPerCentimetre, 1, 1, 1, 10},
    {"дюйм", 1, kTwipsPerInch, 1, 1, 10, 1},
    {"твип", 1, 1, 1, 100, 1, 1000},
    {"пиксел", 1, 0, 1, 10, 1, 100},
    {"пункт", 10, kTwipsPerCentimetre, 0.239, 10, 1, 100},
}};

// Sets the unit factors, the division factors and the label step for the unit of the given index.
void SelectUnitFactors(Module1& m, int index, Single twipsPerPixelX, Single twipsPerPixelY);

// The radius, in the direction of the angle, of the ellipse with semi-axes x along the screen's X axis and
// y along its Y axis; sine and cosine are those of the angle already stored as Single.
Single AlongAxis(Single x, Single y, Single sine, Single cosine);

}  // namespace ortelo
