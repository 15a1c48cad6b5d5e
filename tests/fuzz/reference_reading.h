#pragma once
// A second reading of the leading number of a text, written from the rule rather than from the program's
// reader, for the fuzzer to hold the two against each other.

#include <string_view>

namespace ortelo::fuzz {

// The value, or the outcome a value too large or too small for a Double has: true in tooLarge (an infinity
// of the sign) or tooSmall (anything of a magnitude below the smallest normal Double).
struct Reading {
    double value = 0;
    bool tooLarge = false;
    bool tooSmall = false;
};

Reading ReferenceReading(std::string_view text);

}  // namespace ortelo::fuzz
