#include "dialog/number_input.h"

#include <cstdint>
#include <string>

#include "core/platform.h"

namespace ortelo {

namespace {

constexpr Integer kPlus = 43;
constexpr Integer kComma = 44;
constexpr Integer kMinus = 45;
constexpr Integer kPoint = 46;
constexpr Integer kSlash = 47;
constexpr Integer kNine = 57;

// A key code is a UTF-16 character in a signed 16-bit Integer: the characters from U+8000 on arrive negative,
// and are as far above "9" as any other non-Latin character.
int CharacterOf(Integer keyCode) {
    return static_cast<std::uint16_t>(keyCode);
}

bool IsExponentLetter(char ch) {
    return ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd';
}

// The fields show a value too large or too small for seven digits in exponent form ("1.401298E-45"): the sign
// of its exponent is no minus of the number, or the check would refuse the program's own text.
std::string WithoutExponentSigns(std::string_view text) {
    std::string signs(text);
    for (std::size_t i = 2; i < signs.size(); ++i) {
        const char digit = signs[i - 2];
        if (signs[i] == '-' && IsExponentLetter(signs[i - 1]) && digit >= '0' && digit <= '9') {
            signs[i] = '+';
        }
    }
    return signs;
}

}  // namespace

void FilterNumberKey(Integer& keyCode, Integer forbidMinus) {
    const int c = CharacterOf(keyCode);
    // Tab, Enter, Esc, the Ctrl+letter codes, the blank and "+" lie in 9..43; letters and non-Latin above 57.
    const bool swallow =
        c <= 7 || (c >= 9 && c <= kPlus) || c == kSlash || c > kNine || (forbidMinus == kTrue && c == kMinus);
    if (swallow) {
        keyCode = 0;
    } else if (c == kComma) {
        keyCode = kPoint;
    }
}

void FilterDigitKey(Integer& keyCode) {
    const int c = CharacterOf(keyCode);
    if (c <= 7 || (c >= 9 && c <= kSlash) || c > kNine) {
        keyCode = 0;
    }
}

bool MatchesPattern(std::string_view text, std::string_view pattern) {
    // Two cursors, going back only to the last "*": no blow-up on a long pasted text.
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t resumeAt = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            t = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

bool BadNumberFormat(Platform& platform, std::string_view title, std::string_view shown) {
    const std::string text = WithoutExponentSigns(shown);
    const bool twoMinus = MatchesPattern(text, "*-*-*");
    const bool twoPoints = MatchesPattern(text, "*.*.*");
    const bool minusAfterPoint = MatchesPattern(text, "*.*-*");
    if (!(twoMinus || twoPoints || minusAfterPoint)) {
        return false;
    }
    platform.ShowWarning("Неправильный формат числа!", title);
    return true;
}

}  // namespace ortelo
