#pragma once
// The rules for typing numbers into the dialog: a key filter per field and the check of a finished text.

#include <string_view>

#include "core/numbers.h"

namespace ortelo {

class Platform;

// Swallows (sets to 0) every typed character that cannot belong to a number and turns "," into ".".
void FilterNumberKey(Integer& keyCode, Integer forbidMinus);

// The scale field takes digits and backspace only.
void FilterDigitKey(Integer& keyCode);

// True, after a warning under the given title, when the text holds two minus signs, two points, or a minus
// behind a point.
bool BadNumberFormat(Platform& platform, std::string_view title, std::string_view text);

// Whole-text match of a pattern in which "*" stands for any run of characters, also an empty one.
bool MatchesPattern(std::string_view text, std::string_view pattern);

}  // namespace ortelo
