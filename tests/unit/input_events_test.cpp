/*
 * Plays the part of the windows towards Program: it reports clicks, typed characters, edits, focus
 * changes and pointer presses through its entry points, then reads the result from the forms or
 * from the fake platform's records. The first two tests need no program and pin down the key codes
 * and the clamping of characters. The others build a new StartedRuler or RulerAt for each test or
 * table row, so no state carries over from one to the next. Where an entry point answers through
 * its argument, the test sets that variable first and checks what comes back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/input.h"
#include "dialog/form2_layout.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The Windows program hands on a key it has no word for as its virtual-key code: the core's words are those
// codes, or Ctrl (17) would be taken for Shift.
TEST(InputWordsTest, TheKeyWordsAreTheVirtualKeyCodes) {
    const struct {
        Integer word;
        Integer virtualKey;
        const char* name;
    } cases[] = {
        {kKeyEnter, 0x0D, "VK_RETURN"},
        {kKeyShift, 0x10, "VK_SHIFT"},
        {kKeyLeft, 0x25, "VK_LEFT"},
        {kKeyUp, 0x26, "VK_UP"},
        {kKeyRight, 0x27, "VK_RIGHT"},
        {kKeyDown, 0x28, "VK_DOWN"},
        {kKeyR, 0x52, "R"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.word, c.virtualKey) << c.name;
    }
}

// A typed character beyond an Integer's range reaches a field's key filter as the largest Integer; any other as
// itself.
TEST(InputWordsTest, ATypedCharacterBeyondAnIntegerIsTheLargest) {
    // The rows close in on the limit from both sides: 0x7FFE and 0x7FFF pass as they are, while
    // 0x8000, the first value above it, already becomes 0x7FFF.
    const struct {
        unsigned character;
        Integer key;
    } cases[] = {
        {0x30, 0x30}, {0x416, 0x416}, {0x7FFE, 0x7FFE}, {0x7FFF, 0x7FFF}, {0x8000, 0x7FFF}, {0x10FFFF, 0x7FFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypedKey(c.character), c.key) << std::hex << c.character;
    }
}

TEST(InputEventsTest, AClickReachesTheControlItNames) {
    const struct {
        const char* what;
        FormId form;
        int controlId;
        // Each row's probe must be false before the click and true after it, so a state that
        // already held at the start can't pass for the click's effect.
        bool (*done)(const Program&);
    } cases[] = {
        {"a unit", FormId::Dialog, kOption1 + 3, [](const Program& p) { return p.form2.Option1[3].value; }},
        {"Rotate", FormId::Dialog, kOption2 + 1, [](const Program& p) { return p.form3.FlagRotate == kTrue; }},
        {"OK", FormId::Dialog, kCommand1, [](const Program& p) { return !p.form2.window.visible; }},
        {"the About box's OK", FormId::About, kAboutCommand1, [](const Program& p) { return !p.form7.window.loaded; }},
    };
    for (const auto& c : cases) {
        StartedRuler r;
        // OK is seen to work by the dialog turning invisible, and the About box's OK by its form
        // being unloaded, so both must first be up.
        r.dialog.window.visible = true;
        r.program.Load(FormId::About);
        ASSERT_FALSE(c.done(r.program)) << c.what;
        r.program.Clicked(c.form, c.controlId);
        EXPECT_TRUE(c.done(r.program)) << c.what;
    }
}

TEST(InputEventsTest, ATypedCharacterMeetsTheFilterOfItsField) {
    const struct {
        int controlId;
        Integer typed;
        Integer passed;
    } cases[] = {
        {kText2, '5', '5'}, {kText2, '-', 0}, {kText1, '-', 0}, {kText1 + 2, '-', '-'}, {kText1 + 4, '-', 0},
    };
    for (const auto& c : cases) {
        StartedRuler r;
        Integer key = c.typed;
        // The filter rewrites the key in place, and 0 means the character is refused. Of the rows
        // with a minus sign, kText1 + 2 is the one that lets it through.
        r.program.FieldKeyPress(c.controlId, key);
        EXPECT_EQ(key, c.passed) << c.controlId << " " << c.typed;
    }
}

TEST(InputEventsTest, AnEditReachesItsFieldAndIsNotWrittenBack) {
    StartedRuler r;
    // This first pass brings the windows in line and its record is then dropped, so what is
    // recorded below comes from the edit alone.
    r.program.MirrorWindows();
    r.platform.mirrored.clear();
    r.program.FieldEdited(kText2, "150");
    EXPECT_EQ(r.dialog.Text2.Text(), "150");
    r.program.MirrorWindows();
    EXPECT_THAT(r.platform.mirrored, Not(Contains(HasSubstr("text Dialog " + std::to_string(kText2)))));
}

// Setting a native field's text makes it report an edit, which is the program's own doing.
TEST(InputEventsTest, WhatAControlReportsWhileTheWindowsAreBroughtInLineIsNotTheUsers) {
    StartedRuler r;
    const std::string length = r.dialog.Text1[0].Text();
    const bool unit = r.dialog.Option1[3].value;
    // The hook sends an edit and a click from within the mirroring itself. Both must be dropped,
    // so the field's text and the unit are noted beforehand and compared afterwards.
    r.platform.duringMirroredCall = [&r] {
        r.program.FieldEdited(kText1, "99");
        r.program.Clicked(FormId::Dialog, kOption1 + 3);
    };
    r.program.MirrorWindows();
    EXPECT_EQ(r.dialog.Text1[0].Text(), length);
    EXPECT_EQ(r.dialog.Option1[3].value, unit);
}

TEST(InputEventsTest, OnlyTheRulersFieldsAreCheckedOnLeaving) {
    StartedRuler r;
    // With two points the text is no number, so leaving the field sets keep and gives one warning.
    // The unchanged count after kText2 shows that its check was not run at all.
    r.dialog.Text1[2].SetText("1.2.3");
    bool keep = false;
    r.program.FieldLeaving(kText1 + 2, keep);
    EXPECT_TRUE(keep);
    EXPECT_EQ(r.platform.warnings.size(), 1u);
    keep = false;
    r.program.FieldLeaving(kText2, keep);
    EXPECT_FALSE(keep);
    EXPECT_EQ(r.platform.warnings.size(), 1u);
}

TEST(InputEventsTest, AWindowsCloseRequestUnloadsItAndTheAboutBoxComesToTheTopWhenActive) {
    StartedRuler r;
    r.program.Load(FormId::About);
    r.program.Activated(FormId::About);
    EXPECT_THAT(r.platform.topmost, Contains(FormId::About));
    r.program.CloseRequested(FormId::About);
    EXPECT_FALSE(r.program.form7.window.loaded);
}

TEST(InputEventsTest, APressOnTheRulerHoldsThePointerUntilItsRelease) {
    RulerAt r(3000, 4000, 0);
    EXPECT_FALSE(r.program.Dragging());
    // The press lands 500 twips to the right of the vertex and 500 below it, and the release comes
    // at the same point, so the drag ends without any movement.
    r.program.PointerDown(kLeftButton, 0, 3500, 4500);
    EXPECT_TRUE(r.program.Dragging());
    r.program.PointerUp(kLeftButton, 0, 3500, 4500);
    EXPECT_FALSE(r.program.Dragging());
}

}  // namespace
}  // namespace ortelo
