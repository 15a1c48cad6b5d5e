/*
 * Checks how numbers are rounded, narrowed to a Single, read from text and written as text,
 * against tables of expected results. The tables of readings and of written texts stand at
 * namespace scope because two helpers run each of them twice: once under the locale the process
 * starts with and once under a fixture that switches the C library to a decimal comma. The fixture
 * saves the locale before it switches and puts it back afterwards, since the locale belongs to the
 * whole process and later tests would inherit it. The remaining tests keep their own tables.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace ortelo {
namespace {

TEST(ToLongTest, RoundsHalvesToEvenAndSaturates) {
    // Halves go to the even neighbour, and values beyond a Long stop at the nearer limit; NaN,
    // which lies on no side, gives 0. The value 0.49999999999999994 is the largest double below
    // one half: adding 0.5 and cutting off the fraction would give 1, because the sum itself
    // rounds up to 1.
    const struct {
        double value;
        Long expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.49999999999999994, 0},
        {1e20, std::numeric_limits<Long>::max()},
        {-1e20, std::numeric_limits<Long>::min()},
        {INFINITY, std::numeric_limits<Long>::max()},
        {NAN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToLong(c.value), c.expected) << c.value;
    }
}

TEST(FitsSingleTest, TellsFiniteSinglesFromOverflow) {
    EXPECT_TRUE(FitsSingle(3.4e38));
    EXPECT_FALSE(FitsSingle(1e39));
    // An infinity does not count as fitting, although a Single has a bit pattern for it: the
    // question is whether the result stays finite.
    EXPECT_FALSE(FitsSingle(-INFINITY));
    EXPECT_TRUE(FitsSingle(1e-50));  // underflows to 0, which a Single holds
}

struct Reading {
    const char* text;
    double expected;
};

// Reading stops at the first character that cannot continue the number, so a comma ends it ("12,5"
// is 12) and an exponent without digits is dropped ("1E+" is 1). Blanks between digits are
// skipped. A radix number that fits 16 bits is taken as signed 16-bit, so &HFFFF is -1, while
// &H10000 needs more bits and is 65536; with 32 bits the same happens again at &HFFFFFFFF.
constexpr Reading kReadings[] = {
    {"", 0},          {".", 0},       {"-", 0},           {"abc", 0},           {"10", 10},
    {"12,5", 12},     {"12.5", 12.5}, {"1.2.3", 1.2},     {"-.5", -0.5},        {"+5", 5},
    {"5-", 5},        {"1-2", 1},     {"1E2", 100},       {"1d2", 100},         {"2.5e-1", 0.25},
    {"1E", 1},        {"1E+", 1},     {"   30", 30},      {" 1 2\t3\n4", 1234}, {"&HFF", 255},
    {"&hff", 255},    {"&HFFFF", -1}, {"&H10000", 65536}, {"&HFFFFFFFF", -1},   {"&O17", 15},
    {"&O177777", -1}, {"&H", 0},      {"&X1", 0},         {"&HFFG", 255},
};

// Beyond a Double's range either way, and the values just inside it, which must be read exactly.
constexpr Reading kFarReadings[] = {
    {"1E999", INFINITY},
    {"-1E400", -INFINITY},
    {"&H123456789", INFINITY},
    {"99999999999999999999", 1e20},
    {"1.797693134862315808E308", INFINITY},
    {"1.7976931348623157E308", 1.7976931348623157e308},
    {"1E99999999999999999999", INFINITY},
    {"0.00000001E316", 1e308},
    {"1E-400", 0},
    {"-1E-400", -0.0},
    {"1E-99999999999999999999", 0},
    {"100000000000000000000E-330", 1e-310},
    {"1E-310", 1e-310},
    {"4.9E-324", 4.9e-324},
    {"2.4703282292062327E-324", 0},
    {"0.0000000000000000000000000000000001E-300", 0},
};

void ExpectReadings() {
    for (const auto& c : kReadings) {
        EXPECT_EQ(ParseLeadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
    for (const auto& c : kFarReadings) {
        const double read = ParseLeadingNumber(c.text);
        EXPECT_EQ(read, c.expected) << '"' << c.text << '"';
        // Equality holds -0.0 and 0 to be the same, so the sign bit is compared separately:
        // "-1E-400" must come back as a negative zero.
        EXPECT_EQ(std::signbit(read), std::signbit(c.expected)) << '"' << c.text << '"';
    }
}

// The digits of base 16 and 8 at the edges of their ranges, and the characters beside those edges, which end
// the number.
TEST(ParseLeadingNumberTest, RadixDigitsEndAtTheEdgesOfTheirRanges) {
    // The last four rows stand on either side of the 16-bit sign: &H7FFF is 32767 and the next
    // value, &H8000, wraps to -32768. &O77777 and &O100000 are the same two values in octal.
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"&H0", 0},        {"&H9", 9},         {"&Ha", 10},        {"&Hf", 15},          {"&HA", 10}, {"&HF", 15},
        {"&H1/", 1},       {"&H1:", 1},        {"&H1`", 1},        {"&H1g", 1},          {"&H1@", 1}, {"&H1G", 1},
        {"&O0", 0},        {"&O7", 7},         {"&O17", 15},       {"&O18", 1},          {"&O19", 1}, {"&O1A", 1},
        {"&H7FFF", 32767}, {"&H8000", -32768}, {"&O77777", 32767}, {"&O100000", -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseLeadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ParseLeadingNumberTest, ReadsTheLongestLeadingNumber) {
    ExpectReadings();
}

// Beyond a Double's range, the side is the decimal's own order of magnitude, however many zeros lead its digits
// and however long its exponent: 10^-701 times 10^10 is far below the smallest Double, 10^-1901 times 10^1500 too;
// 10^-1901 times 10^2300 is far above the largest.
TEST(ParseLeadingNumberTest, ZerosBeforeTheDigitsCountTowardsTheSideBeyondTheRange) {
    const std::string zeros700 = "0." + std::string(700, '0') + "1";
    const std::string zeros1900 = "0." + std::string(1900, '0') + "1";
    EXPECT_EQ(ParseLeadingNumber(zeros700 + "E10"), 0);
    EXPECT_EQ(ParseLeadingNumber(zeros1900 + "E1500"), 0);
    EXPECT_EQ(ParseLeadingNumber("-" + zeros1900 + "E1500"), -0.0);
    EXPECT_EQ(ParseLeadingNumber(zeros700 + "E1100"), INFINITY);
    EXPECT_EQ(ParseLeadingNumber(zeros1900 + "E2300"), INFINITY);
    // 10^-701 times 10^708 is 10^7, back within the range, so here the value itself has to be
    // right and not only its side.
    EXPECT_EQ(ParseLeadingNumber(zeros700 + "E708"), 1e7);
    // The point may lead: its zeros count the same.
    const std::string pointZeros700 = "." + std::string(700, '0') + "1";
    EXPECT_EQ(ParseLeadingNumber(pointZeros700), 0);
    EXPECT_EQ(ParseLeadingNumber(pointZeros700 + "E1100"), INFINITY);
}

// Every digit before the point counts, whichever it is: 400 nines times 10^-50 are still far above the range.
TEST(ParseLeadingNumberTest, EveryDigitBeforeThePointCountsTowardsTheSideBeyondTheRange) {
    // 400 digits make a number of at least 10^399; times 10^-50 that is still 10^349, while the
    // largest Double is near 1.8 times 10^308.
    for (const char digit : {'1', '5', '9'}) {
        EXPECT_EQ(ParseLeadingNumber(std::string(400, digit) + "E-50"), INFINITY) << digit;
        EXPECT_EQ(ParseLeadingNumber("-" + std::string(400, digit) + "E-50"), -INFINITY) << digit;
    }
}

TEST(ParseLeadingNumberTest, StopsAtTheFirstNul) {
    using namespace std::string_literals;
    const struct {
        // A std::string made with the s suffix keeps the NUL and what follows it within its
        // length. The literals are split after \0 because a digit directly behind it, as in "\03",
        // would be read as part of the octal escape.
        std::string text;
        double expected;
    } cases[] = {
        {"12\0"
         "3"s,
         12},
        {"12\0"
         "E3"s,
         12},
        {"1E\0"
         "2"s,
         1},
        {"\0"
         "5"s,
         0},
        {"&H\0"
         "F"s,
         0},
        {"-\0"
         "1"s,
         0},
        {" 7\0"s, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseLeadingNumber(c.text), c.expected) << c.text.size();
    }
}

TEST(SaturatedSingleTest, KeepsEveryValueFinite) {
    // Only overflow is held back: 1e-50 still becomes 0. The last row exceeds the largest Single
    // by one part in 10^9, which a double can tell apart from it and a Single cannot.
    constexpr Single kLargest = std::numeric_limits<Single>::max();
    const struct {
        double value;
        Single expected;
    } cases[] = {
        {1e39, kLargest},
        {-1e39, -kLargest},
        {INFINITY, kLargest},
        {-INFINITY, -kLargest},
        {3.4e38, 3.4e38f},
        {12.5, 12.5f},
        {1e-50, 0},
        {kLargest, kLargest},
        {static_cast<double>(kLargest) * (1 + 1e-9), kLargest},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaturatedSingle(c.value), c.expected) << c.value;
    }
}

struct Text {
    Single value;
    char separator;
    const char* expected;
};

// Seven significant digits decide the form: 1234567 is written whole, 12345678 would need eight
// and turns into 1.234568E+07. The literal 9999999.5f is already 10000000, because Singles are 1
// apart at that size. A negative zero loses its sign.
constexpr Text kRegionalTexts[] = {
    {10, '.', "10"},
    {0.5f, '.', "0.5"},
    {-2.25f, '.', "-2.25"},
    {12.5f, ',', "12,5"},
    {-0.5f, ',', "-0,5"},
    {-0.0f, '.', "0"},
    {1234567, '.', "1234567"},
    {12345678, '.', "1.234568E+07"},
    {9999999.5f, '.', "1E+07"},
    {1e20f, '.', "1E+20"},
    {3.402823e38f, ',', "3,402823E+38"},
    {1.401298e-45f, '.', "1.401298E-45"},
    {0.0001f, '.', "0.0001"},
    {0.000015f, ',', "1,5E-05"},
    {20.3968254f, '.', "20.39683"},
    {INFINITY, '.', "1.#INF"},
    {-INFINITY, '.', "-1.#INF"},
    {NAN, '.', "-1.#IND"},
};

// InvariantNumberText takes no separator, so that column goes unused here. This form drops the
// zero before the point: -0.5 is "-.5", where the regional form has "-0,5".
constexpr Text kInvariantTexts[] = {
    {-0.5f, '.', "-.5"},    {0.25f, '.', ".25"},   {-90, '.', "-90"}, {270, '.', "270"},
    {-89.5f, '.', "-89.5"}, {1e-5f, '.', "1E-05"}, {0, '.', "0"},
};

void ExpectTexts() {
    for (const auto& c : kRegionalTexts) {
        EXPECT_EQ(NumberText(c.value, c.separator), c.expected) << c.value;
    }
    for (const auto& c : kInvariantTexts) {
        EXPECT_EQ(InvariantNumberText(c.value), c.expected) << c.value;
    }
}

TEST(NumberTextTest, WritesSevenSignificantDigitsInTheRegionalFormAndThePlainOne) {
    ExpectTexts();
}

// A toolkit sets the C library's locale from the environment: a Russian one writes and reads a decimal comma,
// and no number of the ruler may change with it.
class CommaLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        // A null name only asks for the current locale. The answer is copied at once, since later
        // setlocale calls may overwrite the string it points to.
        previous_ = std::setlocale(LC_ALL, nullptr);
        const char* set = nullptr;
        for (const char* name : {"ru_RU.UTF-8", "Russian_Russia.1251"}) {
            // The first name accepted wins: once set is not null, setlocale is not called again.
            set = set != nullptr ? set : std::setlocale(LC_ALL, name);
        }
        ASSERT_NE(set, nullptr) << "no Russian locale here (scripts/install-deps.sh generates ru_RU.UTF-8)";
        char written[8];
        std::snprintf(written, sizeof written, "%.1f", 0.5);
        // The printed text proves that the comma is in force; without it the tests below would
        // pass and show nothing.
        ASSERT_STREQ(written, "0,5") << "the locale writes no decimal comma";
    }
    // Runs even when SetUp stopped at a failed assertion, and previous_ is filled by then.
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

  private:
    std::string previous_;
};

// The same readings must hold here: "12.5" stays 12.5 and "12,5" stays 12, where a locale-aware C
// function would swap the two.
TEST_F(CommaLocale, ReadsEveryNumberAsInTheCLocale) {
    ExpectReadings();
}

TEST_F(CommaLocale, WritesEveryNumberAsInTheCLocale) {
    ExpectTexts();
}

// A separator the number texts cannot write as one byte is written as a point.
TEST(DecimalSeparatorOfTest, TakesAnAsciiSeparatorAndAPointForAnyOther) {
    const struct {
        unsigned character;
        char separator;
    } cases[] = {{',', ','}, {'.', '.'}, {0, '.'}, {0x066B, '.'}, {0x00B7, '.'}, {127, 127}, {128, '.'}};
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalSeparatorOf(c.character), c.separator) << c.character;
    }
}

}  // namespace
}  // namespace ortelo
