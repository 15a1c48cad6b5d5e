/*
 * Reads the number at the start of a text. Blanks are dropped first, then the text is taken either
 * as an &H or &O literal or as a decimal with an optional exponent. A decimal is rebuilt into a
 * plain string for std::from_chars, so the locale plays no part. When that reports out of range,
 * the places of the digits and the exponent tell whether the value was too large or too small. A
 * text with no number in front reads as 0 with both flags false.
 */
#include "reference_reading.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace ortelo::fuzz {

namespace {

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// &H and &O: digits of the base up to the first other character; past 32 bits too large; a value that fits
// 16 bits is a two's complement Integer, else a Long.
Reading Radix(std::string_view digits, unsigned base) {
    unsigned __int128 value = 0;
    for (const char ch : digits) {
        // 99 lies above both bases, so a character that is no hex digit ends the number; in base 8
        // the digits 8, 9 and A to F end it too.
        unsigned digit = 99;
        if (IsDigit(ch)) {
            digit = static_cast<unsigned>(ch - '0');
        } else if (ch >= 'A' && ch <= 'F') {
            digit = static_cast<unsigned>(ch - 'A') + 10;
        } else if (ch >= 'a' && ch <= 'f') {
            digit = static_cast<unsigned>(ch - 'a') + 10;
        }
        if (digit >= base) {
            break;
        }
        value = value * base + digit;
        // The value is tested, not the count of digits, so leading zeros do no harm: FFFFFFFFF
        // stops at its ninth digit, 0000000001 is 1.
        if (value >> 32 != 0) {
            return {std::numeric_limits<double>::infinity(), true, false};
        }
    }
    const auto bits = static_cast<std::uint32_t>(value);
    // FFFF gives -1 and 8000 gives -32768, while 10000 takes the 32-bit way below and gives 65536.
    if (bits < 0x10000u) {
        return {static_cast<double>(static_cast<std::int16_t>(bits)), false, false};
    }
    return {static_cast<double>(static_cast<std::int32_t>(bits)), false, false};
}

}  // namespace

Reading ReferenceReading(std::string_view text) {
    std::string kept;
    // Blanks go wherever they stand, so "1 2" reads as 12; a NUL ends the text.
    for (const char ch : text) {
        if (ch == '\0') {
            break;
        }
        if (ch != ' ' && ch != '\t' && ch != '\n') {
            kept += ch;
        }
    }
    if (kept.size() >= 2 && kept[0] == '&') {
        const char kind = kept[1];
        if (kind == 'H' || kind == 'h') {
            return Radix(std::string_view(kept).substr(2), 16);
        }
        if (kind == 'O' || kind == 'o') {
            return Radix(std::string_view(kept).substr(2), 8);
        }
        return {};
    }

    // sign? (digits "."? digits | "." digits) with at least one digit, then (E|D) sign? digits, if any digit.
    std::size_t at = 0;
    const bool negative = at < kept.size() && kept[at] == '-';
    if (at < kept.size() && (kept[at] == '-' || kept[at] == '+')) {
        ++at;
    }
    std::string mantissa;
    bool pointSeen = false;
    bool digitSeen = false;
    // A second point ends the mantissa: of 1.2.3 only 1.2 is read.
    while (at < kept.size() && (IsDigit(kept[at]) || (kept[at] == '.' && !pointSeen))) {
        pointSeen = pointSeen || kept[at] == '.';
        digitSeen = digitSeen || kept[at] != '.';
        mantissa += kept[at++];
    }
    if (!digitSeen) {
        return {};
    }
    // from_chars takes a leading minus but no plus, so a plus is left out here.
    std::string number = (negative ? "-" : "") + mantissa;
    if (at < kept.size() && std::string_view("EeDd").find(kept[at]) != std::string_view::npos) {
        std::size_t end = at + 1;
        // from_chars knows no D exponent, so either letter is written as e.
        std::string exponent = "e";
        if (end < kept.size() && (kept[end] == '+' || kept[end] == '-')) {
            exponent += kept[end++];
        }
        const std::size_t digitsFrom = end;
        while (end < kept.size() && IsDigit(kept[end])) {
            exponent += kept[end++];
        }
        // An exponent letter without digits is dropped: 5E+ reads as 5.
        if (end > digitsFrom) {
            number += exponent;
        }
    }
    Reading reading;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), reading.value);
    if (result.ec == std::errc::result_out_of_range) {
        // Which way: the power of ten of the first digit that is not 0, from its place and the exponent.
        const std::size_t point = mantissa.find('.') == std::string::npos ? mantissa.size() : mantissa.find('.');
        const std::size_t first = mantissa.find_first_of("123456789");
        // For 123 this is 3 - 0 - 1 = 2; for 0.001 it is 1 - 4 = -3.
        long long power = static_cast<long long>(point) - static_cast<long long>(first) - (first < point ? 1 : 0);
        const std::size_t e = number.find('e');
        if (e != std::string::npos) {
            long long exponent = 0;
            for (std::size_t i = e + 1; i < number.size(); ++i) {
                // The cap keeps a very long exponent from overflowing; its size no longer matters
                // by then.
                if (IsDigit(number[i]) && exponent < 1'000'000'000) {
                    exponent = exponent * 10 + (number[i] - '0');
                }
            }
            power += number[e + 1] == '-' ? -exponent : exponent;
        }
        reading.tooLarge = power > 0;
        reading.tooSmall = power <= 0;
        reading.value = 0;
    }
    return reading;
}

}  // namespace ortelo::fuzz
