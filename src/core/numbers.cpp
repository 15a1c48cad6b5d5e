#include "core/numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace ortelo {

namespace {

template <typename T>
T ToWhole(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = std::nearbyint(value);
    if (rounded <= static_cast<double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    if (rounded >= static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(rounded);
}

bool IsIgnoredBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n';
}

int DigitValue(char ch, int base) {
    int value = -1;
    if (ch >= '0' && ch <= '9') {
        value = ch - '0';
    } else if (ch >= 'a' && ch <= 'f') {
        value = ch - 'a' + 10;
    } else if (ch >= 'A' && ch <= 'F') {
        value = ch - 'A' + 10;
    }
    return value < base ? value : -1;
}

// An integer literal in base 16 or 8 is a two's complement Integer when it fits 16 bits, else a Long.
double ParseRadixInteger(std::string_view digits, int base) {
    std::uint64_t value = 0;
    for (char ch : digits) {
        const int digit = DigitValue(ch, base);
        if (digit < 0) {
            break;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFu) {
            return std::numeric_limits<double>::infinity();
        }
    }
    if (value <= 0xFFFFu) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Seven significant digits in the form of "%.7G", written without the C library so that no LC_NUMERIC a
// toolkit sets can change a separator: the exponent has a sign and two digits at least, as "1E+20".
std::string SignificantText(Single value) {
    if (value == 0) {
        return "0";  // also for -0
    }
    if (std::isnan(value)) {
        return "-1.#IND";
    }
    if (std::isinf(value)) {
        return value > 0 ? "1.#INF" : "-1.#INF";
    }
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::general, 7);
    std::string text(buffer, written.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    const auto exponent = text.find('E');
    std::string mantissa = text.substr(0, exponent);
    if (mantissa.find('.') != std::string::npos) {
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.') {
            mantissa.pop_back();
        }
    }
    if (exponent == std::string::npos) {
        return mantissa;
    }
    // Three exponent digits where a value needs them, two at least.
    std::string power = text.substr(exponent + 2);
    power.erase(0, std::min(power.find_first_not_of('0'), power.size() - 2));
    return mantissa + text.substr(exponent, 2) + power;
}

std::string WithoutIgnoredBlanks(std::string_view text) {
    std::string packed;
    packed.reserve(text.size());
    for (char ch : text) {
        if (!IsIgnoredBlank(ch)) {
            packed.push_back(ch);
        }
    }
    return packed;
}

// "&H1F" and "&O17"; any other letter after the ampersand reads as nothing.
double ParseAmpersandInteger(std::string_view packed) {
    const char prefix = static_cast<char>(std::toupper(static_cast<unsigned char>(packed[1])));
    if (prefix == 'H') {
        return ParseRadixInteger(packed.substr(2), 16);
    }
    if (prefix == 'O') {
        return ParseRadixInteger(packed.substr(2), 8);
    }
    return 0;
}

// The longest leading number of the text, with "E" for its exponent letter; empty when the text starts with
// no digit.
std::string LeadingDecimal(std::string_view packed) {
    std::string number;
    std::size_t i = 0;
    if (i < packed.size() && (packed[i] == '+' || packed[i] == '-')) {
        number.push_back(packed[i++]);
    }
    bool anyDigit = false;
    bool point = false;
    for (; i < packed.size(); ++i) {
        const char ch = packed[i];
        if (ch >= '0' && ch <= '9') {
            anyDigit = true;
            number.push_back(ch);
        } else if (ch == '.' && !point) {
            point = true;
            number.push_back(ch);
        } else {
            break;
        }
    }
    if (!anyDigit) {
        return {};
    }
    // An exponent counts only with at least one digit; "1E" and "1E+" read as 1.
    if (i < packed.size() && std::strchr("EeDd", packed[i]) != nullptr) {
        std::size_t j = i + 1;
        std::string exponent = "E";
        if (j < packed.size() && (packed[j] == '+' || packed[j] == '-')) {
            exponent.push_back(packed[j++]);
        }
        const std::size_t firstDigit = j;
        while (j < packed.size() && packed[j] >= '0' && packed[j] <= '9') {
            exponent.push_back(packed[j++]);
        }
        if (j > firstDigit) {
            number += exponent;
        }
    }
    return number;
}

// Whether a decimal that no Double can hold lies above the largest one rather than below the smallest: the
// power of ten at its leading digit, with its exponent, is then above 0. The exponent saturates far beyond
// either bound.
bool AboveDoubleRange(std::string_view number) {
    long long power = 0;
    bool leadingDigitSeen = false;
    bool afterPoint = false;
    std::size_t i = 0;
    for (; i < number.size() && number[i] != 'E'; ++i) {
        const char ch = number[i];
        if (ch == '.') {
            afterPoint = true;
        } else if (ch >= '0' && ch <= '9') {
            leadingDigitSeen = leadingDigitSeen || ch != '0';
            if (!leadingDigitSeen && afterPoint) {
                --power;
            } else if (leadingDigitSeen && !afterPoint) {
                ++power;
            }
        }
    }
    long long exponent = 0;
    const bool negativeExponent = i + 1 < number.size() && number[i + 1] == '-';
    for (++i; i < number.size(); ++i) {
        if (number[i] >= '0' && number[i] <= '9') {
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
        }
    }
    return power + (negativeExponent ? -exponent : exponent) > 0;
}

// Reads a decimal as LeadingDecimal gives it, correctly rounded, in no locale: beyond a Double's range an
// infinity of its sign, below its smallest value a zero of its sign.
double ReadDecimal(std::string_view number) {
    const bool negative = number[0] == '-';
    if (number[0] == '+') {
        number.remove_prefix(1);  // from_chars takes a minus alone
    }
    double value = 0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        value = AboveDoubleRange(number) ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    return value;
}

}  // namespace

Long ToLong(double value) {
    return ToWhole<Long>(value);
}

Single SaturatedSingle(double value) {
    constexpr double kLargest = std::numeric_limits<Single>::max();
    return ToSingle(std::clamp(value, -kLargest, kLargest));
}

bool FitsSingle(double value) {
    return std::isfinite(ToSingle(value));
}

double ParseLeadingNumber(std::string_view text) {
    // A text is read as far as a C string reaches: a NUL pasted into it is no exponent letter.
    const std::string packed = WithoutIgnoredBlanks(text.substr(0, text.find('\0')));
    if (packed.size() >= 2 && packed[0] == '&') {
        return ParseAmpersandInteger(packed);
    }
    const std::string number = LeadingDecimal(packed);
    return number.empty() ? 0 : ReadDecimal(number);
}

std::string NumberText(Single value, char decimalSeparator) {
    std::string text = SignificantText(value);
    for (char& ch : text) {
        if (ch == '.') {
            ch = decimalSeparator;
        }
    }
    return text;
}

std::string InvariantNumberText(Single value) {
    std::string text = SignificantText(value);
    const bool negative = text[0] == '-';
    const std::size_t units = negative ? 1 : 0;
    if (text.compare(units, 2, "0.") == 0) {
        text.erase(units, 1);
    }
    return text;
}

char DecimalSeparatorOf(unsigned character) {
    return character > 0 && character < 128 ? static_cast<char>(character) : '.';
}

}  // namespace ortelo
