#pragma once
// The six units of the scale and the combination of the screen-axis factors along the ruler's axis.

#include <array>
#include <string_view>

#include "platform/numbers.h"
#include "ruler/module1.h"

namespace ortelo {

constexpr int kUnitCount = 6;
constexpr std::array<std::string_view, kUnitCount> kUnitCaptions = {"см", "мм", "дюйм", "твип", "пиксел", "пункт"};

// Sets the unit factors, the division factors and the label step for the unit of the given index.
void SelectUnitFactors(Module1& m, int index, Single twipsPerPixelX, Single twipsPerPixelY);

// The radius, in the direction of the angle, of the ellipse with semi-axes x along the screen's X axis and
// y along its Y axis; sine and cosine are those of the angle already stored as Single.
Single AlongAxis(Single x, Single y, Single sine, Single cosine);

}  // namespace ortelo
