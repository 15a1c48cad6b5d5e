#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dialog/form2_layout.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(InputEventsTest, AClickReachesTheControlItNames) {
    const struct {
        const char* what;
        FormId form;
        int controlId;
        bool (*done)(const Program&);
    } cases[] = {
        {"a unit", FormId::Dialog, kOption1 + 3, [](const Program& p) { return p.form2.Option1[3].value; }},
        {"Rotate", FormId::Dialog, kOption2 + 1, [](const Program& p) { return p.form3.FlagRotate == kTrue; }},
        {"OK", FormId::Dialog, kCommand1, [](const Program& p) { return !p.form2.window.visible; }},
        {"the About box's OK", FormId::About, kAboutCommand1, [](const Program& p) { return !p.form7.window.loaded; }},
    };
    for (const auto& c : cases) {
        StartedRuler r;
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
        r.program.FieldKeyPress(c.controlId, key);
        EXPECT_EQ(key, c.passed) << c.controlId << " " << c.typed;
    }
}

TEST(InputEventsTest, AnEditReachesItsFieldAndIsNotWrittenBack) {
    StartedRuler r;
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
    r.program.PointerDown(kLeftButton, 0, 3500, 4500);
    EXPECT_TRUE(r.program.Dragging());
    r.program.PointerUp(kLeftButton, 0, 3500, 4500);
    EXPECT_FALSE(r.program.Dragging());
}

}  // namespace
}  // namespace ortelo
