/*
 * Checks how the input of the dialog's fields is kept to numbers, first key by key and then as a
 * whole text. The key filters change a key code in place, where 0 swallows the key, and the
 * dialog's KeyPress handlers are tested for the filtering each field gets. Validation then looks
 * at the finished text, which may also have been pasted, and warns of misplaced minuses and
 * points. The star patterns are tested on their own, with short and very long texts.
 */
#include "dialog/number_input.h"

#include <gtest/gtest.h>

#include <string>

#include "started_ruler.h"

namespace ortelo {
namespace {

// A comma comes out as a point, so both can be typed as the decimal mark. Backspace, code 8,
// passes although it is no number character, and the minus depends on the second argument.
TEST(FilterNumberKeyTest, LetsOnlyNumberCharactersThrough) {
    const struct {
        Integer key;
        Integer forbidMinus;
        Integer expected;
    } cases[] = {
        {'0', kTrue, '0'},
        {'9', kTrue, '9'},
        {'.', kTrue, '.'},
        {',', kTrue, '.'},
        {8, kTrue, 8},
        {'-', kFalse, '-'},
        {'-', kTrue, 0},
        {'+', kFalse, 0},
        {'/', kFalse, 0},
        {' ', kFalse, 0},
        {'e', kFalse, 0},
        {'E', kFalse, 0},
        {9, kFalse, 0},
        {13, kFalse, 0},
        {27, kFalse, 0},
        {22, kFalse, 0},
        {3, kFalse, 0},
        {0, kFalse, 0},
        {7, kFalse, 0},
        {0x0416, kFalse, 0},  // Ж
        // Characters from U+8000 on arrive as negative codes and are swallowed like every non-Latin one.
        {-5, kFalse, 0},
        {-1, kTrue, 0},
        {-32768, kFalse, 0},
        {-32768 + ',', kFalse, 0},
        {-8, kFalse, 0},
    };
    // The code must be compared whole: -32768 + ',' has the comma's code in its low bits and still
    // gives 0, not a point.
    for (const auto& c : cases) {
        Integer key = c.key;
        FilterNumberKey(key, c.forbidMinus);
        EXPECT_EQ(key, c.expected) << c.key;
    }
}

TEST(FilterDigitKeyTest, TakesDigitsAndBackspaceOnly) {
    // The counter is an int because a 16-bit Integer could not pass 32767 to end the loop.
    for (int code = -32768; code <= 32767; ++code) {
        const auto key = static_cast<Integer>(code);
        Integer filtered = key;
        FilterDigitKey(filtered);
        const bool passes = key == 8 || (key >= '0' && key <= '9');
        // Stops at the first wrong code instead of reporting up to 65536 of them.
        ASSERT_EQ(filtered, passes ? key : 0) << key;
    }
}

TEST(NumberFieldKeysTest, MinusIsForbiddenInLengthWidthAndAngleOnly) {
    StartedRuler r;
    for (int field = 0; field < 5; ++field) {
        Integer key = '-';
        r.dialog.Text1_KeyPress(field, key);
        // Fields 2 and 3 hold the position of the vertex, which is negative on a monitor left of
        // or above the primary.
        EXPECT_EQ(key, field == 2 || field == 3 ? '-' : 0) << field;
    }
    Integer comma = ',';
    r.dialog.Text2_KeyPress(comma);
    // Text2 takes digits only: the comma is swallowed here, where FilterNumberKey would turn it
    // into a point.
    EXPECT_EQ(comma, 0);
}

// Text1 has the fields 0 to 4; a key for any other index is left as it came.
TEST(NumberFieldKeysTest, AnIndexBesideTheFieldsFiltersNothing) {
    StartedRuler r;
    // The nearest indexes on either side of the fields 0 to 4.
    for (const int index : {-1, 5}) {
        // A filter would show on each of these keys: the letter would become 0, the comma a point,
        // and the minus 0 wherever it is forbidden.
        for (const Integer typed : {Integer{'-'}, Integer{'a'}, Integer{','}}) {
            Integer key = typed;
            r.dialog.Text1_KeyPress(index, key);
            EXPECT_EQ(key, typed) << index << " " << typed;
        }
    }
}

TEST(BadNumberFormatTest, WarnsOfTwoMinusesTwoPointsOrAMinusBehindAPoint) {
    const struct {
        const char* text;
        bool bad;
    } cases[] = {
        {"--5", true},
        {"1.2.3", true},
        {"1.5-3", true},
        {".5-", true},
        {"-1-", true},
        {"..", true},
        {"-1.5", false},
        {"5-", false},
        {"1-2", false},
        {".", false},
        {"", false},
        {"-", false},
        {"12", false},
        // The exponent form the fields show for tiny and huge values; only a digit makes the letter an exponent.
        {"1.401298E-45", false},
        {"-2.363072E-35", false},
        {"-1.5e-3", false},
        {"1.5D-3", false},
        {"1.5E-3-", true},
        {"-.E-5", true},
        {"E-5-", true},
        {"1.5-E-3", true},
        {"--1E-3", true},
    };
    // An exponent's minus is not counted, but the others are: "1.5E-3" passes, while "1.5E-3-" has
    // a further minus behind its point. In "-.E-5" no digit stands before the letter, so both
    // minuses count and the text is bad. "5-" and "1-2" pass because one minus without a point
    // before it is not refused.
    for (const auto& c : cases) {
        StartedRuler r;
        bool keep = false;
        r.dialog.Text1[0].SetText(c.text);
        r.dialog.Text1_Validate(0, keep);
        EXPECT_EQ(keep, c.bad) << c.text;
        EXPECT_EQ(r.platform.warnings.size(), c.bad ? 1u : 0u) << c.text;
        EXPECT_EQ(r.dialog.Text1[0].Text(), c.text) << "the text stays as typed";
        if (c.bad) {
            EXPECT_EQ(r.platform.warnings[0], "Ортело: Неправильный формат числа!");
        }
    }
}

// A pasted text is checked to its last character, however long: the marks that make it malformed may all lie
// beyond the first 255.
TEST(BadNumberFormatTest, ReadsTheWholeOfALongText) {
    // With the leading 5 this makes 300 characters, so the marks that follow lie well past the
    // 255th.
    const std::string zeros(299, '0');
    const struct {
        std::string text;
        bool bad;
    } cases[] = {
        {"5" + zeros + "--5", true},
        {"5" + zeros + "-5", false},
        {"5" + zeros + ".5.", true},
        {"5" + zeros + std::string(30000, '0') + ".5-", true},
        {"5" + zeros + std::string(30000, '0') + "-.5", false},
    };
    for (const auto& c : cases) {
        StartedRuler r;
        bool keep = false;
        r.dialog.Text1[2].SetText(c.text);
        r.dialog.Text1_Validate(2, keep);
        // A failure prints the length, since the text itself can run to 30303 characters.
        EXPECT_EQ(keep, c.bad) << c.text.size();
        EXPECT_EQ(r.platform.warnings.size(), c.bad ? 1u : 0u) << c.text.size();
    }
}

TEST(MatchesPatternTest, StarsMatchAnyRunAlsoOnLongTexts) {
    EXPECT_TRUE(MatchesPattern("a-b-c", "*-*-*"));
    // A star may match nothing at all: here all three are empty, while a single minus cannot serve
    // for both in the pattern.
    EXPECT_TRUE(MatchesPattern("--", "*-*-*"));
    EXPECT_FALSE(MatchesPattern("-", "*-*-*"));
    EXPECT_TRUE(MatchesPattern("", "*"));
    EXPECT_FALSE(MatchesPattern("x", ""));
    const std::string longText(30000, '1');
    // Without a point the pattern has to fail, however many ways the first star could divide the
    // 30000 digits.
    EXPECT_FALSE(MatchesPattern(longText, "*.*-*"));
    EXPECT_TRUE(MatchesPattern(longText + ".-", "*.*-*"));
}

// The digits that make a letter an exponent are 0 to 9 and no neighbour of them; the letter may stand third.
TEST(BadNumberFormatTest, TheDigitBeforeAnExponentRunsFromZeroToNine) {
    const struct {
        const char* text;
        bool bad;
    } cases[] = {
        {"-10E-5", false}, {"-9E-3", false}, {"2.0E-3", false}, {"1.9E-3", false},
        {"-/E-3", true},   {"-:E-3", true},  {"1E-5-", false},
    };
    // '/' and ':' are the characters just before '0' and just after '9'. In "-/E-3" the letter is
    // therefore no exponent, and the two minuses make the text bad; in "-9E-3" only the first one
    // counts.
    for (const auto& c : cases) {
        StartedRuler r;
        EXPECT_EQ(BadNumberFormat(r.platform, "Ортело", c.text), c.bad) << c.text;
        EXPECT_EQ(r.platform.warnings.size(), c.bad ? 1u : 0u) << c.text;
    }
}

TEST(MatchesPatternTest, TheWholeTextMatchesALiteralPatternToItsEnd) {
    const struct {
        const char* text;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"a-b", "a-b", true}, {"a-b", "*-b", true},  {"a-b", "a-*", true}, {"a-b", "a-", false},
        {"a-", "a-b", false}, {"a-b", "*-c", false}, {"", "", true},       {"", "a", false},
        {"ab", "a*b*", true}, {"ab", "*a*b", true},  {"b", "*a*b", false},
    };
    // Neither side may have anything left over: "a-" fails against "a-b" for want of text, and
    // "a-b" against "a-" because its b is unmatched.
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesPattern(c.text, c.pattern), c.matches) << c.text << " against " << c.pattern;
    }
}

}  // namespace
}  // namespace ortelo
