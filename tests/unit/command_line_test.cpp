/*
 * Checks the angle ReadStartAngle takes from a start argument, with 0 for text that is no number
 * or too large.
 */
#include "ruler/command_line.h"

#include <gtest/gtest.h>

namespace ortelo {
namespace {

// Reading stops at the first character that does not fit: "12,5" gives 12.
TEST(ReadStartAngleTest, ReadsTheAngleOfTheCommandLine) {
    const struct {
        const char* argument;
        Single expected;
    } cases[] =
        {
            {"", 0},      {"-90", -90},  {"\"45\"", 45}, {"\"\"", 0},        {"\"", 0},
            {"\"45", 0},  // an unclosed quote stays and is no number
            {"abc", 0},   {"1E2", 100},  {"   30", 30},  {"12,5", 12},       {"-.5", -0.5f},
            {"1E999", 0}, {"-1E400", 0}, {"1E39", 0},    {"&H123456789", 0}, {"&HFFFFFFFF", -1},
        };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadStartAngle(c.argument), c.expected) << c.argument;
    }
}

}  // namespace
}  // namespace ortelo
