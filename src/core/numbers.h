#pragma once
// The number widths of the ruler and the conversions between them, in one place: results on the screen depend
// on where a value is rounded to Single and on half-to-even rounding, so nobody rounds by hand.

#include <cstdint>
#include <string>
#include <string_view>

namespace ortelo {

using Single = float;
using Long = std::int32_t;
using Integer = std::int16_t;

// A little below full-precision pi, as the ruler has always turned with it.
constexpr double kPi = 3.14159265358979;

constexpr Integer kTrue = -1;
constexpr Integer kFalse = 0;

// Stores a Double into a Single: rounded to nearest, beyond Single's range an infinity.
inline Single ToSingle(double value) {
    return static_cast<Single>(value);
}

// Stores a Double into a Single; a value beyond Single's range becomes the largest finite Single of its sign,
// the nearest value a Single can hold. For numbers a user types, which must never leave an infinity behind.
Single SaturatedSingle(double value);

// Half-to-even conversion. A value outside the target's range saturates and NaN gives 0, where a runtime
// overflow would otherwise end the program.
Long ToLong(double value);

// True when the value survives a store into a Single as a finite number.
bool FitsSingle(double value);

// The leading number of a text, which ends at the first NUL: blanks, tabs and line feeds are ignored anywhere; then an
// optional sign, digits with at most one ".", an optional exponent (E or D); or &H / &O and a hexadecimal or octal
// integer. A text without one gives 0. A value too large for a Double, or a hexadecimal or octal one longer than 32
// bits, gives an infinity, so that callers can tell it from a real number.
double ParseLeadingNumber(std::string_view text);

// The decimal separator of the user's regional settings, from the first character they give for it: a point
// where that is none or not ASCII.
char DecimalSeparatorOf(unsigned character);

// The regional number text of a Single: at most 7 significant digits, the given decimal separator, a "0" before
// it below 1, exponent form ("1.5E-05", "1E+20") only where plain digits cannot show the value.
std::string NumberText(Single value, char decimalSeparator);

// The locale-independent number text of a command line: "." as separator, no "0" before it ("-.5").
std::string InvariantNumberText(Single value);

}  // namespace ortelo
