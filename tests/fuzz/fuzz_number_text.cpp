// The number texts of every Single, regional and invariant, and their read-back: a value read back from its
// own text may change once, by the rounding to seven digits, and then stays.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/numbers.h"
#include "ruler/command_line.h"

namespace {

using ortelo::Single;

[[noreturn]] void Fail(const char* what, Single value, const std::string& text) {
    std::fprintf(
        stderr, "%s: %.9g (bits %08x) written as \"%s\"\n", what, static_cast<double>(value),
        [value] {
            std::uint32_t bits;
            std::memcpy(&bits, &value, sizeof bits);
            return bits;
        }(),
        text.c_str());
    std::abort();
}

// As the dialog reads a field: a decimal comma becomes a point first.
Single ReadBack(std::string text) {
    for (char& ch : text) {
        if (ch == ',') {
            ch = '.';
        }
    }
    return ortelo::ToSingle(ortelo::ParseLeadingNumber(text));
}

int SignificantDigits(const std::string& text) {
    const std::size_t end = text.find('E');
    const std::string mantissa = text.substr(0, end);
    const std::size_t first = mantissa.find_first_of("123456789");
    int digits = 0;
    for (std::size_t i = first; first != std::string::npos && i < mantissa.size(); ++i) {
        digits += mantissa[i] >= '0' && mantissa[i] <= '9';
    }
    return digits;
}

void CheckText(Single value, const std::string& text, char separator, bool invariant) {
    if (!std::isfinite(value)) {
        return;
    }
    const char other = separator == '.' ? ',' : '.';
    if (text.empty() || text.find(other) != std::string::npos || text.find(' ') != std::string::npos ||
        SignificantDigits(text) > 7) {
        Fail("form", value, text);
    }
    const bool belowOne = std::fabs(value) < 1 && text.find('E') == std::string::npos && value != 0;
    const std::size_t units = text[0] == '-' ? 1 : 0;
    if (belowOne && (text[units] == '0') == invariant) {
        Fail(invariant ? "a 0 before the point of the invariant text" : "no 0 before the separator", value, text);
    }
    // Off by at most half a unit of the seventh digit, and half a unit of the Single's last place.
    const Single once = ReadBack(text);
    const double error = std::fabs(static_cast<double>(once) - value);
    if (!std::isfinite(once) || error > std::fabs(static_cast<double>(value)) * (5e-7 + 6e-8) + 1e-45) {
        Fail("read back too far off", value, text);
    }
    const std::string again = invariant ? ortelo::InvariantNumberText(once) : ortelo::NumberText(once, separator);
    if (ReadBack(again) != once) {
        Fail("read back changes twice", value, again);
    }
    if (invariant && ortelo::ReadStartAngle(text) != once) {
        Fail("the start angle reads otherwise", value, text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    Single value;
    std::memcpy(&value, data, sizeof value);
    const char separator = size > 4 && (data[4] & 1) != 0 ? ',' : '.';
    CheckText(value, ortelo::NumberText(value, separator), separator, false);
    CheckText(value, ortelo::InvariantNumberText(value), '.', true);
    if (std::isnan(value) && ortelo::NumberText(value, separator) != std::string("-1") + separator + "#IND") {
        Fail("not a number", value, ortelo::NumberText(value, separator));
    }
    return 0;
}
