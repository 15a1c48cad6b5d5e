// Numbers beyond a Single typed or pasted into the dialog: they saturate, and nothing the ruler does next
// turns them into an infinity or NaN.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "dialog/form2.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

// Every text in the table that exceeds the range must be stored as exactly this value or its
// negative, which is why the checks below compare without a tolerance.
constexpr Single kLargest = std::numeric_limits<Single>::max();

// What is not finite, or empty.
std::string NonFinite(const StartedRuler& r) {
    const Module1& m = r.m;
    // A failure names just the position in this array, counted from 0: 4 is VertexX, 10 is
    // DivTwipsAlong, 12 is Image2.top. Append new values at the end, or the numbers in old failure
    // messages shift.
    const Single values[] = {m.RulerLength,   m.RulerWidth,        m.RulerAngle,      m.AngleRad, m.VertexX,
                             m.VertexY,       m.SavedAngle,        m.SavedX,          m.SavedY,   m.UnitsPerTwipAlong,
                             m.DivTwipsAlong, r.ruler.Image1.left, r.ruler.Image2.top};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        if (!std::isfinite(values[i])) {
            return "value " + std::to_string(i);
        }
    }
    for (const LineControl& line : r.ruler.Line1) {
        if (!std::isfinite(line.x1) || !std::isfinite(line.y1) || !std::isfinite(line.x2) || !std::isfinite(line.y2)) {
            return "a mark line";
        }
    }
    for (const TextBox& field : r.dialog.Text1) {
        // An infinity is written as "1.#INF", and a number parser stops at the '#' and returns a
        // finite 1. The search for '#' catches what the first test lets pass.
        if (!std::isfinite(ParseLeadingNumber(field.Text())) || field.Text().find('#') != std::string::npos) {
            return "field " + field.Text();
        }
    }
    return "";
}

TEST(HugeValuesTest, TextsBeyondASingleSaturateAndEveryLaterStepStaysFinite) {
    const struct {
        int field;
        const char* text;
        Single stored;  // as the state variable of the field holds it, in twips or degrees
    } cases[] = {
        // An angle saturates too, and is then brought within one turn: the largest Single is whole turns.
        {4, "999999999999999999999999999999999999999", 0},  // 39 nines
        {4, "5.558875E+075", 0},                            // a digit behind a shown exponent
        {4, "1E999", 0},
        {2, "999999999999999999999999999999999999999", kLargest},
        {2, "-1E39", -kLargest},
        {3, "5.558875E+075", kLargest},
        {3, "-&HFFFFFFFFF", 0},  // a sign before &H is no number
        {2, "&HFFFFFFFFF", kLargest},
        {0, "1E39", kLargest},
    };
    for (const bool rotate : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " in field " + std::to_string(c.field) + (rotate ? ", Rotate" : ""));
            StartedRuler r;
            r.platform.canvas.recording = false;
            if (rotate) {
                r.dialog.MnuFileRotate_Click();
            }
            r.dialog.Text1[c.field].SetText(c.text);
            const Single stored = c.field == 0   ? r.m.RulerLength
                                  : c.field == 2 ? r.m.VertexX
                                  : c.field == 3 ? r.m.VertexY
                                                 : r.m.RulerAngle;
            EXPECT_EQ(stored, c.stored);
            r.dialog.Command2_Click();
            EXPECT_EQ(NonFinite(r), "") << "after Apply";
            r.ruler.Form_KeyDown(kKeyLeft, 0);
            EXPECT_EQ(NonFinite(r), "") << "after Left";
            r.ruler.PointerDown(kLeftButton, 0, 3000, 3000);
            r.ruler.PointerMove(kLeftButton, 0, 9000, 1000);
            r.ruler.PointerUp(kLeftButton, 0, 9000, 1000);
            EXPECT_EQ(NonFinite(r), "") << "after a drag";
            r.ruler.PointerDown(kMiddleButton, 0, 3000, 3000);
            r.ruler.PointerMove(kMiddleButton, 0, 3000, 9000);
            r.ruler.PointerUp(kMiddleButton, 0, 3000, 9000);
            EXPECT_EQ(NonFinite(r), "") << "after a turn";
            r.ruler.Form_KeyDown(kKeyShift, 0);
            r.ruler.PointerMove(0, kShiftMask, 20000, 12000);
            r.ruler.PointerDown(kLeftButton, kShiftMask, 20000, 12000);
            EXPECT_EQ(NonFinite(r), "") << "after a mark";

            // The dialog brings the ruler back onto the screen.
            r.dialog.Text1[0].SetText("10");
            r.dialog.Text1[2].SetText("5");
            r.dialog.Text1[3].SetText("5");
            r.dialog.Text1[4].SetText("0");
            r.dialog.Command2_Click();
            EXPECT_EQ(NonFinite(r), "");
            for (int i = 0; i < 4; ++i) {
                EXPECT_GE(r.platform.shape[i].x, 0) << i;
                EXPECT_LE(r.platform.shape[i].x, r.platform.screen.widthPixels) << i;
                EXPECT_GE(r.platform.shape[i].y, 0) << i;
                EXPECT_LE(r.platform.shape[i].y, r.platform.screen.heightPixels) << i;
            }
        }
    }
}

// An angle from 2^23 degrees on, typed or on the command line, lies where it points within one turn, so
// that every later turn by the keys works.
TEST(HugeValuesTest, AHugeAngleIsAppliedWithinOneTurnAndTheArrowsTurnItOn) {
    const struct {
        const char* angle;
        Single applied;
    } cases[] = {
        {"999999999999999999999999999999999999999", 0},
        {"1E30", 120},
        {"&H7FFFFFFF", 128},
        {"16777217", 136},  // a Single holds 16777216
        {"8388608", 248},
        {"8388968", 248},  // 2^23 + 360
    };
    for (const bool typed : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.angle) + (typed ? " typed and applied" : " on the command line"));
            StartedRuler r(typed ? "" : c.angle);
            r.platform.canvas.recording = false;
            if (typed) {
                r.dialog.Text1[4].SetText(c.angle);
                r.dialog.Command2_Click();
            }
            EXPECT_EQ(r.m.RulerAngle, c.applied);
            EXPECT_EQ(r.m.SavedAngle, c.applied);
            EXPECT_EQ(r.dialog.Text1[4].Text(), NumberText(c.applied, '.'));
            r.dialog.MnuFileRotate_Click();
            r.ruler.Form_KeyDown(kKeyLeft, 0);
            EXPECT_EQ(r.m.RulerAngle, c.applied + 10);
            r.ruler.Form_KeyDown(kKeyRight, kCtrlMask);
            r.ruler.Form_KeyDown(kKeyRight, kCtrlMask);
            EXPECT_EQ(r.m.RulerAngle, c.applied + 8);
        }
    }
}

// Below 2^23 a layout's one step of 360 each way stays as it is, whether the angle was typed or started with.
TEST(HugeValuesTest, AnAngleBelowWholeDegreesKeepsTheLayoutsOneStep) {
    const struct {
        const char* angle;
        Single laidOut;
    } cases[] = {
        {"8388607", 8388247},
        {"800", 440},
    };
    for (const bool typed : {true, false}) {
        for (const auto& c : cases) {
            StartedRuler r(typed ? "" : c.angle);
            if (typed) {
                r.dialog.Text1[4].SetText(c.angle);
                r.dialog.Command2_Click();
            }
            EXPECT_EQ(r.m.RulerAngle, c.laidOut) << c.angle << (typed ? " typed" : " started with");
        }
    }
}

// Whatever the sign, within one turn means from 0 up to 360.
TEST(HugeValuesTest, AHugeNegativeAngleIsAppliedWithinOneTurn) {
    const struct {
        const char* angle;
        Single applied;
    } cases[] = {
        {"-1E30", 240}, {"-8388608", 112}, {"-8388607", -8388247},  // one step of 360 only
    };
    for (const auto& c : cases) {
        StartedRuler r;
        r.dialog.Text1[4].SetText(c.angle);  // pasted: the field's filter takes no minus from a key
        r.dialog.Command2_Click();
        EXPECT_EQ(r.m.RulerAngle, c.applied) << c.angle;
    }
}

TEST(HugeValuesTest, AReadBackOfTheLargestVertexInEveryUnitStaysFinite) {
    for (int unit = 0; unit < kUnitCount; ++unit) {
        for (const Single vertex : {kLargest, -kLargest}) {
            StartedRuler r;
            r.platform.canvas.recording = false;
            r.dialog.SelectOption1(unit);
            // The vertex is assigned directly, past the parsing of the dialog, so that SaveNew
            // itself has to convert the largest value into the chosen unit and back.
            r.m.VertexX = vertex;
            r.m.VertexY = vertex;
            r.ruler.SaveNew();
            EXPECT_EQ(NonFinite(r), "") << unit;
            // The seven digits of a field can't return the vertex exactly. The quotient allows for
            // that at any magnitude, and a lost sign would give -1.
            EXPECT_NEAR(r.m.VertexX / vertex, 1, 1e-6) << unit;
        }
    }
}

}  // namespace
}  // namespace ortelo
