/*
 * Checks how TrayTip shortens a UTF-8 title to at most 63 UTF-16 units by keeping whole characters
 * from the front. Two tables pair titles with expected tips, many of them with a run of 61 or 62
 * letters that puts the character of interest right at the limit. Broken UTF-8 is covered too: it
 * is counted by its lead byte and passed on, neither repaired nor rejected.
 */
#include <gtest/gtest.h>

#include <string>

#include "ruler/tray_tip.h"

namespace ortelo {
namespace {

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

const std::string kClef = "\xF0\x9D\x84\x9E";  // U+1D11E, two UTF-16 units

TEST(TrayTipTest, KeepsTheFirst63UnitsAndNeverHalfACharacter) {
    // A clef takes two units, so 31 of them fill 62 and the 32nd would need 64: the tip ends one
    // unit short rather than split it. The "b" stands in a literal of its own because it is a hex
    // digit and would be read into the \x80 before it.
    const struct {
        const char* what;
        std::string title;
        std::string tip;
    } cases[] = {
        {"empty", "", ""},
        {"short", "Ортело", "Ортело"},
        {"62 letters", Repeat("a", 62), Repeat("a", 62)},
        {"63 letters", Repeat("a", 63), Repeat("a", 63)},
        {"64 letters", Repeat("a", 64), Repeat("a", 63)},
        {"70 Cyrillic letters, two bytes and one unit each", Repeat("ж", 70), Repeat("ж", 63)},
        {"70 CJK letters, three bytes and one unit each", Repeat("\xE5\xAD\x97", 70), Repeat("\xE5\xAD\x97", 63)},
        {"a pair that ends at unit 63", Repeat("a", 61) + kClef + "b", Repeat("a", 61) + kClef},
        {"a pair that would take units 63 and 64", Repeat("a", 62) + kClef, Repeat("a", 62)},
        {"pairs only", Repeat(kClef, 40), Repeat(kClef, 31)},
        {"a stray continuation byte counts as one", Repeat("a", 62) + "\x80" + "b", Repeat("a", 62) + "\x80"},
        {"a character the text ends inside of", Repeat("a", 62) + "\xF0\x9D", Repeat("a", 62) + "\xF0\x9D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrayTip(c.title), c.tip) << c.what;
    }
}

// Each lead byte at the edges of its range: 0xC0, 0xE0 and 0xF0 open two, three and four bytes, 0xF8 and the
// continuation bytes open none.
TEST(TrayTipTest, LeadBytesAtTheEdgesOfTheirRanges) {
    // Leaves one unit free: a character of one unit fits and the "b" after it is dropped, while
    // 0xF7, counted as two units, does not fit at all. The lone 0xF8 takes unit 63 and the bytes
    // behind it are cut.
    const std::string a62 = Repeat("a", 62);
    const struct {
        const char* what;
        std::string title;
        std::string tip;
    } cases[] = {
        {"0xC0 opens two bytes", a62 + "\xC0\x80" + "b", a62 + "\xC0\x80"},
        {"0xDF opens two bytes", a62 + "\xDF\xBF" + "b", a62 + "\xDF\xBF"},
        {"0xE0 opens three bytes", a62 + "\xE0\xA4\x80" + "b", a62 + "\xE0\xA4\x80"},
        {"0xEF opens three bytes", a62 + "\xEF\xBF\xBD" + "b", a62 + "\xEF\xBF\xBD"},
        {"0xF0 opens four bytes and two units", Repeat("a", 61) + "\xF0\x90\x80\x80" + "b",
         Repeat("a", 61) + "\xF0\x90\x80\x80"},
        {"0xF7 opens four bytes and two units", a62 + "\xF7\xBF\xBF\xBF", a62},
        {"0xF8 opens none", a62 + "\xF8\x88\x80\x80", a62 + "\xF8"},
        {"0xBF opens none", a62 + "\xBF\xBF", a62 + "\xBF"},
        {"63 three-byte letters from 0xE0", Repeat("\xE0\xA4\x80", 64), Repeat("\xE0\xA4\x80", 63)},
        {"a three-byte letter the text ends inside of", a62 + "\xE0\xA4", a62 + "\xE0\xA4"},
        {"a four-byte letter that ends the text on unit 63", Repeat("a", 61) + kClef, Repeat("a", 61) + kClef},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrayTip(c.title), c.tip) << c.what;
    }
}

}  // namespace
}  // namespace ortelo
