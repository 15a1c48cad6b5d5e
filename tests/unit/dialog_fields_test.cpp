/*
 * Checks the way from the text in the parameters dialog to the ruler's state, and from there to
 * the ruler on the screen. Setting a field's text changes the state at once, while the shape waits
 * for Command2_Click, or for Command1_Click, which also hides the dialog. Applying brings the
 * length within its bounds and writes the fields again, so the tests read both text and state
 * afterwards. Lengths are kept in twips and typed in the chosen unit, centimetres at the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "dialog/form2_layout.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

// Rounded to Single, so dividing by it can differ in the last digits from multiplying by 567. The
// tests divide, to compare exactly with a value read from a field.
const Single kPerCentimetre = ToSingle(1.0 / 567);

TEST(DialogFieldsTest, DecimalCommaOfTheRegionIsWrittenBackAsAPoint) {
    StartedRuler r("", FakeScreen{}, ',');
    r.m.RulerLength = ToSingle(12.5 * 567);
    r.ruler.MeTextUpdate();
    EXPECT_EQ(r.dialog.Text1[0].Text(), "12.5");
    EXPECT_EQ(r.m.RulerLength, ToSingle(12.5 / kPerCentimetre));
    // Nothing in any field keeps a comma after start-up either.
    for (const TextBox& field : r.dialog.Text1) {
        EXPECT_EQ(field.Text().find(','), std::string::npos) << field.Text();
    }
}

TEST(DialogFieldsTest, TypedAndPastedValuesReachTheStateAtOnce) {
    // The number at the start of the text counts: 1-2 gives 1, 1.2.3 gives 1.2, and --5 or an
    // empty text gives 0. The text itself stays as typed, but for a comma turned into a point.
    const struct {
        int field;
        const char* text;
        const char* shown;
        double value;  // in the unit of the field
    } cases[] = {
        {0, "12.5", "12.5", 12.5}, {0, "2,5", "2.5", 2.5}, {2, "-3", "-3", -3},  {3, "1-2", "1-2", 1},
        {4, "400", "400", 400},    {4, "", "", 0},         {0, "--5", "--5", 0}, {2, "1.2.3", "1.2.3", 1.2},
    };
    for (const auto& c : cases) {
        StartedRuler r;
        const int shapesBefore = r.platform.shapeCount;
        r.dialog.Text1[c.field].SetText(c.text);
        EXPECT_EQ(r.dialog.Text1[c.field].Text(), c.shown);
        const Single stored = c.field == 0   ? r.m.RulerLength
                              : c.field == 2 ? r.m.VertexX
                              : c.field == 3 ? r.m.VertexY
                                             : r.m.RulerAngle;
        // The angle is stored in degrees as typed; the other fields go to twips, about 1417.5 for
        // 2.5.
        EXPECT_EQ(stored, c.field == 4 ? ToSingle(c.value) : ToSingle(c.value / kPerCentimetre)) << c.text;
        EXPECT_EQ(r.platform.shapeCount, shapesBefore) << "the ruler waits for Apply";
    }
}

TEST(DialogFieldsTest, ScaleFieldNeverHoldsZero) {
    // The scale is rounded to a whole number, halves to the even one: 1.5 and 2.5 both give 2. So
    // .5 would round to 0 and becomes 1, while &H3E8 is hexadecimal for 1000 and is cut to 999.
    const struct {
        const char* text;
        const char* shown;
        Long scale;
    } cases[] = {
        {"", "1", 1},
        {"0", "1", 1},
        {"abc", "1", 1},
        {"250", "250", 250},
        {"2.5", "2.5", 2},
        {"1.5", "1.5", 2},
        {"999", "999", 999},
        // Pasted: a scale that rounds below 1 is 1, one beyond three digits 999, so the face keeps its ticks.
        {".5", "1", 1},
        {"0.5", "1", 1},
        {".4", "1", 1},
        {"-50", "1", 1},
        {"1E9", "999", 999},
        {"&H3E8", "999", 999},
        {"99999999999999999999", "999", 999},
        // At either bound a text that reads as a scale the field can show stays as it is.
        {"01", "01", 1},
        {"1.4", "1.4", 1},
        {"999.4", "999.4", 999},
    };
    for (const auto& c : cases) {
        StartedRuler r;
        r.dialog.Text2.SetText(c.text);
        EXPECT_EQ(r.dialog.Text2.Text(), c.shown);
        EXPECT_EQ(r.m.ScalePercent, c.scale) << c.text;
    }
}

TEST(DialogFieldsTest, ScaleFieldTakesTheFocusOnlyWhileShown) {
    StartedRuler r;
    r.dialog.Text2.SetText("50");
    EXPECT_TRUE(r.platform.focus.empty());
    // Made visible directly, not through the command that shows the dialog, so the one focus call
    // counted below comes from the field.
    r.dialog.window.visible = true;
    r.dialog.Text2.SetText("60");
    ASSERT_EQ(r.platform.focus.size(), 1u);
    EXPECT_EQ(r.platform.focus[0].controlId, kText2);
}

// Apply lays the ruler out, which draws the face of the state it leaves: once, and that face is the one the
// state draws afresh, on square pixels and on pixels whose unit along the ruler changes as it turns.
TEST(DialogApplyTest, DrawsTheFaceOnceAndItIsTheFaceOfTheAppliedState) {
    const struct {
        const char* what;
        FakeScreen screen;
        // Index in Text1; -1 stands for Text2.
        int field;
        const char* text;
    } cases[] = {
        {"a new angle", {}, 4, "117"},
        {"a new length", {}, 0, "17.3"},
        {"a new scale", {}, -1, "37"},
        {"an upright ruler laid flat on pixels 15 by 12", {1920, 1080, 15, 12}, 4, "0"},
        {"a flat ruler stood up on pixels 15 by 12", {1920, 1080, 15, 12}, 4, "90"},
    };
    const auto same = [](const DrawCall& a, const DrawCall& b) {
        return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
               a.penWidth == b.penWidth && a.text == b.text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartedRuler r("", c.screen);
        if (c.screen.twipsPerPixelY != 15) {
            r.dialog.Text1[4].SetText("90");
            r.dialog.Command2_Click();
        }
        r.ruler.Form_KeyDown(kKeyShift, kShiftMask);
        r.ruler.Form_MouseDown(kLeftButton, kShiftMask, r.m.VertexX + 3000, r.m.VertexY + 300);
        r.ruler.Form_KeyUp(kKeyShift, 0);
        (c.field < 0 ? r.dialog.Text2 : r.dialog.Text1[static_cast<std::size_t>(c.field)]).SetText(c.text);
        const int facesBefore = r.platform.canvas.clears;
        r.dialog.Command2_Click();
        EXPECT_EQ(r.platform.canvas.clears, facesBefore + 1);
        // Copied before Form_Paint, which draws the face again and replaces the recorded calls.
        const std::vector<DrawCall> applied = r.platform.canvas.calls;
        r.ruler.Form_Paint();
        // Two empty lists would compare equal, so the face must first be seen to hold some calls.
        ASSERT_GT(applied.size(), 5u);
        EXPECT_TRUE(std::equal(applied.begin(), applied.end(), r.platform.canvas.calls.begin(),
                               r.platform.canvas.calls.end(), same));
    }
}

TEST(DialogApplyTest, ShortLengthIsRaisedToTenCentimetres) {
    StartedRuler r;
    r.dialog.Text1[0].SetText("2.5");
    r.dialog.Command2_Click();
    EXPECT_EQ(r.dialog.Text1[0].Text(), "10");
    // At angle 0 the first two corners lie the ruler's length apart along x: 10 cm * 567 = 5670
    // twips.
    EXPECT_EQ(r.ruler.CornerTw[1].x - r.ruler.CornerTw[0].x, 5670);
}

TEST(DialogApplyTest, LongLengthIsCutToTheDiagonalAndShownSo) {
    StartedRuler r;
    r.dialog.Text1[0].SetText("1000");
    r.dialog.Command2_Click();
    // For this screen the diagonal is about 33043.6 twips or 58.28 cm, far below the 1000 cm
    // typed.
    const Single diagonal = ToSingle(std::sqrt(28800.0 * 28800 + 16200.0 * 16200));
    EXPECT_EQ(r.dialog.Text1[0].Text(), NumberText(ToSingle(static_cast<double>(diagonal) * kPerCentimetre), '.'));
}

TEST(DialogApplyTest, AppliedAngleIsNormalisedOnlyInTheLayout) {
    StartedRuler r;
    r.dialog.Text1[4].SetText("400");
    r.dialog.Command2_Click();
    EXPECT_EQ(r.dialog.Text1[4].Text(), "400");
    // The field and the saved angle keep 400, while the layout works with 400 - 360 = 40.
    EXPECT_EQ(r.m.SavedAngle, 400);
    EXPECT_EQ(r.m.RulerAngle, 40);
    EXPECT_EQ(r.m.AngleRad, ToSingle(40 / 180.0 * kPi));
}

// Pixels 15 twips wide and 12 high: an upright ruler laid flat by Apply is shown in the pixels of its new
// direction, though the fields were written before the layout turned it.
TEST(DialogApplyTest, AppliedTurnShowsTheLengthInPixelsAlongTheNewAngle) {
    StartedRuler r("90", FakeScreen{1920, 1080, 15, 12});
    // The unit is chosen before the text is set, so 500 is read as pixels: 500 * 12 = 6000 twips.
    // Laid flat, the same length is 6000 / 15 = 400 pixels.
    r.dialog.Option1_Click(kUnitPixels);
    r.dialog.Text1[0].SetText("500");  // 6000 twips, 500 pixels upright
    r.dialog.Text1[4].SetText("0");
    r.dialog.Command2_Click();
    EXPECT_EQ(r.dialog.Text1[0].Text(), "400");
    EXPECT_EQ(r.dialog.Text1[1].Text(), "75.60001");  // 1134 twips
    EXPECT_FLOAT_EQ(r.m.RulerLength, 6000);
    EXPECT_FLOAT_EQ(r.m.RulerWidth, 1134);
}

TEST(DialogApplyTest, ApplyMovesTheRulerAndOkAlsoHidesTheDialog) {
    StartedRuler r;
    r.dialog.window.visible = true;
    r.dialog.Text1[2].SetText("1");
    r.dialog.Text1[3].SetText("2");
    r.dialog.Command1_Click();
    EXPECT_FALSE(r.dialog.window.visible);
    EXPECT_EQ(r.ruler.CornerTw[0].x, 567);
    EXPECT_EQ(r.ruler.CornerTw[0].y, 1134);
    EXPECT_EQ(r.m.SavedX, ToSingle(1 / kPerCentimetre));
    EXPECT_EQ(r.platform.shape[0].x, ToLong(567 / 15.0));
}

TEST(DialogApplyTest, HugeAndTinyValuesNeverBreakTheRuler) {
    for (const char* text : {"99999999999999999999", "1E39", "1E-39", "-", ".", "", ","}) {
        for (int field : {0, 2, 3, 4}) {
            StartedRuler r;
            r.dialog.Text1[field].SetText(text);
            r.dialog.Command2_Click();
            r.Layout();
            // The lower bound is 10 cm, the upper one the screen's diagonal of about 33043.6
            // rounded up. The length is checked for the other fields too, since a huge place or
            // angle must not spoil it.
            EXPECT_GE(r.m.RulerLength, 5670) << text << " in field " << field;
            EXPECT_LE(r.m.RulerLength, 33044) << text << " in field " << field;
        }
    }
}

}  // namespace
}  // namespace ortelo
