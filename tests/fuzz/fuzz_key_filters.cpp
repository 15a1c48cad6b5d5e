// The key filters of the numeric fields and of the scale field over any code, and the malformed-number check
// against a plain count of what the three patterns look for; the pattern matcher against a table matcher.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "backends/fake/fake_platform.h"
#include "dialog/number_input.h"

namespace {

using ortelo::Integer;

[[noreturn]] void Fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(std::min<std::size_t>(detail.size(), 200)),
                 detail.data());
    std::abort();
}

// What the field gets from a code, read as the UTF-16 character it carries.
Integer NumberFieldGets(Integer code, bool forbidMinus) {
    const auto ch = static_cast<std::uint16_t>(code);
    if (ch == 8 || ch == '.' || (ch >= '0' && ch <= '9') || (ch == '-' && !forbidMinus)) {
        return code;
    }
    return ch == ',' ? Integer{'.'} : Integer{0};
}

Integer ScaleFieldGets(Integer code) {
    const auto ch = static_cast<std::uint16_t>(code);
    return ch == 8 || (ch >= '0' && ch <= '9') ? code : Integer{0};
}

// A minus right behind a digit and an exponent letter is the exponent's sign, not the number's.
bool Malformed(std::string_view text) {
    int minuses = 0;
    int points = 0;
    bool minusAfterPoint = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        const char letter = i >= 1 ? text[i - 1] : ' ';
        const bool exponentSign = ch == '-' && i >= 2 && text[i - 2] >= '0' && text[i - 2] <= '9' &&
                                  (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd');
        const bool minus = ch == '-' && !exponentSign;
        minusAfterPoint = minusAfterPoint || (minus && points > 0);
        minuses += minus;
        points += ch == '.';
    }
    return minuses >= 2 || points >= 2 || minusAfterPoint;
}

// Whole-text match by the table of which pattern prefixes match which text prefixes.
bool TableMatch(std::string_view text, std::string_view pattern) {
    std::vector<char> row(text.size() + 1, 0);
    row[0] = 1;
    for (const char p : pattern) {
        std::vector<char> next(text.size() + 1, 0);
        for (std::size_t t = 0; t <= text.size(); ++t) {
            if (p == '*') {
                next[t] = row[t] || (t > 0 && next[t - 1]);
            } else if (t > 0) {
                next[t] = row[t - 1] && text[t - 1] == p;
            }
        }
        row.swap(next);
    }
    return row[text.size()] != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const auto code = static_cast<Integer>(static_cast<std::uint16_t>(data[0] | data[1] << 8));
    for (const Integer forbidMinus : {ortelo::kTrue, ortelo::kFalse}) {
        Integer key = code;
        ortelo::FilterNumberKey(key, forbidMinus);
        if (key != NumberFieldGets(code, forbidMinus == ortelo::kTrue)) {
            Fail("number key filter", std::to_string(code));
        }
    }
    Integer digit = code;
    ortelo::FilterDigitKey(digit);
    if (digit != ScaleFieldGets(code)) {
        Fail("digit key filter", std::to_string(code));
    }

    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    ortelo::FakePlatform platform;
    if (ortelo::BadNumberFormat(platform, "t", text) != Malformed(text) ||
        platform.warnings.size() != (Malformed(text) ? 1u : 0u)) {
        Fail("malformed-number check", text);
    }
    // A short pattern from the text's head, matched against its tail.
    if (text.size() > 1) {
        const std::size_t split = std::min<std::size_t>(static_cast<unsigned char>(text[0]) % 8 + 1, text.size());
        const std::string_view pattern = text.substr(1, split - 1);
        const std::string_view subject = text.substr(split, 4000);
        if (ortelo::MatchesPattern(subject, pattern) != TableMatch(subject, pattern)) {
            Fail("pattern", pattern);
        }
    }
    return 0;
}
