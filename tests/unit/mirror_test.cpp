/*
 * Checks that changes in the program's window state reach the platform as native calls, each
 * difference once and in a usable order. A test alters the state of the ruler, the dialog or the
 * about box, lets MirrorWindows run a pass, and compares the calls that the fake platform recorded
 * as text, such as "shown Dialog 1". Many tests start from a ruler already brought in line, so the
 * next pass shows what the test itself caused. The later tests cover the cases where a difference
 * is held back, already known to the native side, or has to be told again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialog/form2_layout.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A ruler whose windows were brought in line once after the start, as the platform does; the record of what was
// handed on is empty from there.
struct MirroredRuler : RulerAt {
    // The first pass makes the windows and hands on their whole starting state. Without it here,
    // each test's own first pass would be full of calls it did not cause.
    MirroredRuler() : RulerAt(3000, 4000, 0) { Pass(); }

    // One pass of the mirror; what it handed on.
    std::vector<std::string> Pass() {
        // The platform goes on adding to this list, so it is emptied before the pass, not after
        // it: the calls stay there for IndexOf to search until the next pass.
        platform.mirrored.clear();
        program.MirrorWindows();
        return platform.mirrored;
    }

    // Where a call about this control stands in the last pass, or -1.
    int IndexOf(const std::string& call) const {
        // The whole call must be equal, values included, so a call on the same control with
        // another text gives -1.
        const auto& calls = platform.mirrored;
        const auto found = std::find(calls.begin(), calls.end(), call);
        return found == calls.end() ? -1 : static_cast<int>(found - calls.begin());
    }
};

// Builds the record of a text handed to a control of the dialog: FieldText(1000, "13") gives "text
// Dialog 1000 13".
std::string FieldText(int id, const std::string& text) {
    return "text Dialog " + std::to_string(id) + " " + text;
}

// Keeps the calls that contain the given words anywhere, in the order they were made, so that a
// test can count one kind of call among others.
std::vector<std::string> CallsOn(const std::vector<std::string>& calls, const std::string& what) {
    std::vector<std::string> on;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(on),
                 [&what](const std::string& call) { return call.find(what) != std::string::npos; });
    return on;
}

TEST(MirrorTest, TheFirstPassMakesTheLoadedWindowsAndHandsOnTheirState) {
    StartedRuler r;
    r.program.MirrorWindows();
    const std::vector<std::string>& calls = r.platform.mirrored;
    ASSERT_FALSE(calls.empty());
    // A window has to exist before it can be told anything, so its "make" comes ahead of the rest.
    EXPECT_EQ(calls.front(), "make Ruler");
    EXPECT_THAT(calls, Contains("shown Ruler 1"));
    EXPECT_THAT(calls, Contains("make Dialog"));
    EXPECT_THAT(calls, Contains(FieldText(kText2, r.dialog.Text2.Text())));
    EXPECT_THAT(calls, Contains(FieldText(kText1 + 4, r.dialog.Text1[4].Text())));
    EXPECT_THAT(calls, Contains("checked Dialog " + std::to_string(kOption1) + " 1"));
    EXPECT_THAT(calls, Contains("enabled Dialog " + std::to_string(kText1 + 1) + " 0"));  // the width is shown only
    // Hidden as it was made, not loaded, not checked: nothing is said of what the native windows show already.
    EXPECT_THAT(calls, Not(Contains(HasSubstr("shown Dialog"))));
    // The about box is not loaded at the start, so the pass may not even make it.
    EXPECT_THAT(calls, Not(Contains(HasSubstr("About"))));
    EXPECT_THAT(calls, Not(Contains("checked Dialog " + std::to_string(kOption1 + 1) + " 0")));
    EXPECT_EQ(r.platform.mirrorPasses, 1);
}

// A native call may raise an event whose handler asks for the windows to be brought in line again.
TEST(MirrorTest, APassAskedForDuringAPassHandsOnNothingTwice) {
    StartedRuler r;
    int asked = 0;
    // Runs while a mirrored call is being made and asks for a pass from inside the running one, as
    // a native event handler could.
    r.platform.duringMirroredCall = [&r, &asked] {
        ++asked;
        r.program.MirrorWindows();
    };
    r.program.MirrorWindows();
    const std::vector<std::string>& calls = r.platform.mirrored;
    // More than one request must have come from inside the pass, or the checks below would prove
    // nothing about nesting.
    ASSERT_GT(asked, 1);
    EXPECT_FALSE(r.program.mirror.Applying());
    std::vector<std::string> sorted = calls;
    // Sorting puts equal calls side by side, which is where adjacent_find looks for a pair; the
    // order of the calls is not judged here.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a call handed on twice";
    // The requests made from inside do not count as passes of their own.
    EXPECT_EQ(r.platform.mirrorPasses, 1);
    // With the hook gone, a plain pass shows whether the nested requests made the first one skip a
    // difference: it would turn up now.
    r.platform.duringMirroredCall = nullptr;
    r.platform.mirrored.clear();
    r.program.MirrorWindows();
    EXPECT_THAT(r.platform.mirrored, IsEmpty()) << "the first pass left something out";
}

TEST(MirrorTest, AnUnchangedStateHandsOnNothing) {
    MirroredRuler r;
    EXPECT_THAT(r.Pass(), IsEmpty());
    r.ruler.PointerMove(0, 0, 100, 100);  // a move with no button changes no window
    EXPECT_THAT(r.Pass(), IsEmpty());
    // Passes that hand on nothing count too: one from the constructor and two from this test.
    EXPECT_EQ(r.platform.mirrorPasses, 3);
}

TEST(MirrorTest, EachChangeIsHandedOnAloneAndOnce) {
    const struct {
        const char* what;
        void (*change)(Program&);
        // The complete list the pass must give. A number right after the window's name is a
        // control's id if a value follows it; "enabled Dialog 0" has no id and is about the dialog
        // itself.
        std::vector<std::string> calls;
    } cases[] = {
        {"a field disabled", [](Program& p) { p.form2.Text1[0].enabled = false; }, {"enabled Dialog 1000 0"}},
        {"the width enabled", [](Program& p) { p.form2.Text1[1].enabled = true; }, {"enabled Dialog 1001 1"}},
        {"the dialog disabled", [](Program& p) { p.form2.window.enabled = false; }, {"enabled Dialog 0"}},
        {"the dialog shown", [](Program& p) { p.form2.window.visible = true; }, {"shown Dialog 1"}},
        {"the ruler hidden", [](Program& p) { p.form3.window.visible = false; }, {"shown Ruler 0"}},
        {"a unit caption", [](Program& p) { p.form2.Label2[3].caption = "мм"; }, {"text Dialog 963 мм"}},
    };
    for (const auto& c : cases) {
        // A new ruler for each case, so that no change is left over from the one before.
        MirroredRuler r;
        c.change(r.program);
        EXPECT_EQ(r.Pass(), c.calls) << c.what;
        EXPECT_THAT(r.Pass(), IsEmpty()) << c.what;
    }
}

TEST(MirrorTest, AMovedWindowIsPlacedWhereItNowIs) {
    MirroredRuler r;
    WindowState& dialog = r.dialog.window;
    // 15 twips are one pixel of the fake screen. Only the left edge changes, yet the call carries
    // all four numbers of the place.
    dialog.left = ToSingle(dialog.left + 15);
    // The record holds whole twips, so the fraction of a Single is cut off here before the
    // comparison.
    const auto twips = [](Single value) { return std::to_string(static_cast<long long>(value)); };
    EXPECT_THAT(r.Pass(), ElementsAre("place Dialog " + twips(dialog.left) + " " + twips(dialog.top) + " " +
                                      twips(dialog.width) + " " + twips(dialog.height)));
}

TEST(MirrorTest, AnotherOptionHandsOnBothChecksAndTheNewTexts) {
    MirroredRuler r;
    r.dialog.SelectOption1(kUnitTwips);
    const std::vector<std::string> calls = r.Pass();
    EXPECT_THAT(calls, Contains("checked Dialog " + std::to_string(kOption1 + kUnitTwips) + " 1"));
    EXPECT_THAT(calls, Contains("checked Dialog " + std::to_string(kOption1) + " 0"));
    EXPECT_THAT(calls, Contains(FieldText(kText1 + 2, r.dialog.Text1[2].Text())));
    EXPECT_THAT(calls, Contains("text Dialog " + std::to_string(kLabel2) + " " + r.dialog.Label2[0].caption));
    // The angle reads the same in every unit, and its degree sign stays.
    EXPECT_THAT(calls, Not(Contains(HasSubstr(std::to_string(kText1 + 4)))));
    EXPECT_THAT(calls, Not(Contains(HasSubstr(std::to_string(kLabel2 + 4)))));
    // Just the option switched on and the one switched off; the others are not repeated.
    EXPECT_THAT(CallsOn(calls, "checked"), ::testing::SizeIs(2));
}

TEST(MirrorTest, AHiddenDialogsFieldsWaitDuringADragAndComeInLineWhenItEnds) {
    MirroredRuler r;
    const std::string before = r.dialog.Text1[2].Text();
    r.ruler.PointerDown(kLeftButton, 0, 3500, 4500);
    // Takes up whatever the press itself changed, so that the passes below show the moves alone.
    r.Pass();
    r.ruler.PointerMove(kLeftButton, 0, 4700, 3900);
    // If the drag had left the text as it was, the silence expected below would prove nothing.
    ASSERT_NE(r.dialog.Text1[2].Text(), before);  // the drag rewrote the field
    EXPECT_THAT(r.Pass(), Not(Contains(HasSubstr("Dialog"))));
    r.ruler.PointerMove(kLeftButton, 0, 4800, 3900);
    EXPECT_THAT(r.Pass(), Not(Contains(HasSubstr("Dialog"))));
    r.ruler.PointerUp(kLeftButton, 0, 4800, 3900);
    EXPECT_THAT(r.Pass(), Contains(FieldText(kText1 + 2, r.dialog.Text1[2].Text())));
}

TEST(MirrorTest, AShownDialogFollowsTheDragAtEveryMove) {
    MirroredRuler r;
    r.dialog.window.visible = true;
    // Hands on the showing of the dialog beforehand, so that it is already visible to the platform
    // when the drag begins.
    r.Pass();
    r.ruler.PointerDown(kLeftButton, 0, 3500, 4500);
    r.Pass();
    r.ruler.PointerMove(kLeftButton, 0, 4700, 3900);
    EXPECT_THAT(r.Pass(), Contains(FieldText(kText1 + 2, r.dialog.Text1[2].Text())));
}

TEST(MirrorTest, ADialogShownDuringADragHasItsFieldsInLineBeforeItShows) {
    MirroredRuler r;
    r.ruler.PointerDown(kLeftButton, 0, 3500, 4500);
    r.ruler.PointerMove(kLeftButton, 0, 4700, 3900);
    // The dialog is still hidden in this pass, so the texts the drag rewrote are left waiting for
    // the next one.
    r.Pass();
    r.dialog.window.visible = true;
    r.Pass();
    const int field = r.IndexOf(FieldText(kText1 + 2, r.dialog.Text1[2].Text()));
    // IndexOf gives -1 for a call that is missing, and -1 would pass the comparison below as an
    // earlier place.
    ASSERT_GE(field, 0);
    EXPECT_LT(field, r.IndexOf("shown Dialog 1"));
}

TEST(MirrorTest, WhatTheUserTypedIsNotWrittenBackIntoTheField) {
    MirroredRuler r;
    ASSERT_FALSE(r.program.mirror.Applying());
    // Tells the mirror what the native field already shows. The core then takes the same text, so
    // the pass finds no difference; writing it back could disturb the user's typing.
    r.program.mirror.Typed(FormId::Dialog, kText1, "12.5");
    r.dialog.Text1[0].SetText("12.5");
    EXPECT_THAT(r.Pass(), Not(Contains(HasSubstr(std::to_string(kText1) + " "))));
    // The field the core then rewrites is written again.
    r.dialog.Text1[0].SetText("13");
    // "13" differs from the "12.5" noted as typed, so it is handed on, and it is the only call.
    EXPECT_THAT(r.Pass(), ElementsAre(FieldText(kText1, "13")));
}

TEST(MirrorTest, TheAboutBoxIsMadeWithItsTextsBeforeItShowsAndDiscardedWhenUnloaded) {
    MirroredRuler r;
    r.program.Load(FormId::About);
    r.program.form7.window.visible = true;
    const std::vector<std::string> calls = r.Pass();
    ASSERT_FALSE(calls.empty());
    // First made, last shown: the caption and texts come in between, so the box does not appear
    // without them.
    EXPECT_EQ(calls.front(), "make About");
    EXPECT_EQ(calls.back(), "shown About 1");
    EXPECT_THAT(calls, Contains("caption About " + r.program.form7.caption));
    EXPECT_THAT(calls, Contains("text About " + std::to_string(kAboutLabel4) + " " + r.program.form7.Label4.caption));
    EXPECT_THAT(calls, Contains("text About " + std::to_string(kAboutText1) + " " + r.program.form7.Text1.Text()));
    EXPECT_THAT(CallsOn(calls, "place About"), ::testing::SizeIs(1));
    r.program.Unload(FormId::About);
    // Discarding is the only call; the box is not hidden first, and the pass after it has nothing
    // left to say.
    EXPECT_THAT(r.Pass(), ElementsAre("discard About"));
    EXPECT_THAT(r.Pass(), IsEmpty());
    // Made again, it is told everything again.
    r.program.Load(FormId::About);
    EXPECT_THAT(r.Pass(), Contains("caption About " + r.program.form7.caption));
}

TEST(MirrorTest, AWindowThePlatformCouldNotMakeIsAskedForAgainAndToldNothingMeanwhile) {
    MirroredRuler r;
    r.platform.refusesWindow[static_cast<std::size_t>(FormId::About)] = true;
    r.program.Load(FormId::About);
    // The window is asked for once in each pass while the platform refuses it, and its caption and
    // texts are held back because there is nothing to receive them.
    EXPECT_THAT(r.Pass(), ElementsAre("make About"));
    EXPECT_THAT(r.Pass(), ElementsAre("make About"));
    r.platform.refusesWindow[static_cast<std::size_t>(FormId::About)] = false;
    // What was held back during the refusals is not taken as told: it follows once the window is
    // made.
    EXPECT_THAT(r.Pass(), Contains("caption About " + r.program.form7.caption));
}

TEST(MirrorTest, AForgottenPlaceIsHandedOnAgainAlone) {
    MirroredRuler r;
    // The ruler has not moved; only the mirror's memory of its place is dropped. The next pass
    // therefore repeats the place, and nothing else about the ruler.
    r.program.mirror.ForgetPlace(FormId::Ruler);
    const WindowState& ruler = r.ruler.window;
    const auto twips = [](Single value) { return std::to_string(static_cast<long long>(value)); };
    EXPECT_THAT(r.Pass(), ElementsAre("place Ruler " + twips(ruler.left) + " " + twips(ruler.top) + " " +
                                      twips(ruler.width) + " " + twips(ruler.height)));
}

}  // namespace
}  // namespace ortelo
