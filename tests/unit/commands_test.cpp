/*
 * Calls the handlers behind the ruler's menu, the tray menu and the tray icon directly and checks
 * what they leave behind. A test builds a StartedRuler, sets what the fake platform will answer,
 * runs a handler, then reads the state of the forms and the calls the platform recorded. The
 * answers must be in place first: menuAnswers picks the item of a popped menu, and duringModal
 * runs while the about box is open and has to close it or end the program. Tables of cases build a
 * fresh ruler for each row, so no state carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "dialog/form2_layout.h"
#include "dialog/menus.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

// The mode shows in the flag, the checks of two menu items, the two options and the pointer. Both
// sides of each pair are tested, so a command that sets the new mark without clearing the old one
// fails here.
void ExpectMode(StartedRuler& r, bool rotate) {
    EXPECT_EQ(r.ruler.FlagRotate, rotate ? kTrue : kFalse);
    EXPECT_EQ(r.dialog.MnuFile.items[kMnuFileRotate].checked, rotate);
    EXPECT_EQ(r.dialog.MnuFile.items[kMnuFileMove].checked, !rotate);
    EXPECT_EQ(r.dialog.Option2[1].value, rotate);
    EXPECT_EQ(r.dialog.Option2[0].value, !rotate);
    EXPECT_EQ(r.ruler.MousePointer, rotate ? kRotatePointer : kDefaultPointer);
}

TEST(ModeCommandsTest, RotateTwiceThenTheMoveOptionKeepAllFourPlacesInStep) {
    StartedRuler r;
    ExpectMode(r, false);
    r.dialog.MnuFileRotate_Click();
    // The second call asks for the mode already set. It must leave Rotate on, not switch back to
    // Move.
    r.dialog.MnuFileRotate_Click();
    ExpectMode(r, true);
    r.dialog.SelectOption2(0);
    ExpectMode(r, false);
    r.dialog.SelectOption2(1);
    ExpectMode(r, true);
}

// The new program gets the settled angle less 90 as its argument: 30 gives -60. 89.5 gives -.5,
// written without a leading zero, and -90 gives -180, which is passed as 180.
TEST(NewRulerTest, StartsTheProgramAgainAtRightAnglesToTheSettledAngle) {
    const struct {
        const char* commandLine;
        const char* argument;
    } cases[] = {{"", "-90"}, {"30", "-60"}, {"89.5", "-.5"}, {"90", "0"}, {"-90", "180"}};
    for (const auto& c : cases) {
        StartedRuler r(c.commandLine);
        r.dialog.MnuFileNew_Click();
        ASSERT_EQ(r.platform.started.size(), 1u) << c.commandLine;
        EXPECT_EQ(r.platform.started[0], c.argument);
    }
}

TEST(NewRulerTest, UsesTheSnapshotNotAnUnappliedAngle) {
    StartedRuler r;
    // The text is set but not applied, so the settled angle is still 0 and 0 - 90 gives -90. Using
    // the typed 45 would give -45.
    r.dialog.Text1[4].SetText("45");
    r.dialog.MnuFileNew_Click();
    ASSERT_EQ(r.platform.started.size(), 1u);
    EXPECT_EQ(r.platform.started[0], "-90");
}

TEST(NewRulerTest, FolderWithBlanksAndShellCharactersIsLookedUpAsItIs) {
    StartedRuler r;
    // These characters must reach the lookup unquoted and unescaped, or the path would differ from
    // existingFile and nothing would start.
    r.platform.appFolder = "D:\\a b & c ^ 100% (x)";
    r.platform.exeName = "ortelo";
    r.platform.existingFile = "D:\\a b & c ^ 100% (x)\\ORTELO.EXE";
    r.dialog.MnuFileNew_Click();
    ASSERT_EQ(r.platform.started.size(), 1u);
    EXPECT_EQ(r.platform.started[0], "-90");
}

TEST(NewRulerTest, DoesNothingWhenTheProgramIsNotFoundUnderTheFormedPath) {
    StartedRuler r;
    r.platform.existingFile = "C:\\elsewhere\\ORTELO.EXE";
    r.dialog.MnuFileNew_Click();
    EXPECT_TRUE(r.platform.started.empty());
}

TEST(ParametersTest, ShowsTheDialogAndFocusesApplyAtTheFirstShowingOnly) {
    StartedRuler r;
    r.dialog.MnuFilePar_Click();
    EXPECT_TRUE(r.dialog.window.visible);
    EXPECT_EQ(r.platform.activated, std::vector<FormId>{FormId::Dialog});
    ASSERT_EQ(r.platform.focus.size(), 1u);
    EXPECT_EQ(r.platform.focus[0].controlId, kCommand2);
    r.dialog.Command1_Click();
    EXPECT_FALSE(r.dialog.window.visible);
    // Command1 has hidden the dialog, so this is its second showing, which must add no focus call.
    r.dialog.MnuFilePar_Click();
    EXPECT_EQ(r.platform.focus.size(), 1u);
}

TEST(AboutTest, ShowsTitleNameAndVersionCentredAndModalEachTime) {
    StartedRuler r;
    // Counts the runs of the callback. Its expectations would be skipped in silence if the box
    // never opened, so the count is checked at the end.
    int shown = 0;
    r.platform.duringModal = [&] {
        ++shown;
        EXPECT_EQ(r.program.Forms().back(), FormId::About);
        EXPECT_EQ(r.program.form7.caption, "О Программе \"Ортело\"");
        EXPECT_EQ(r.program.form7.Label1.caption, "Ортело");
        EXPECT_EQ(r.program.form7.Label4.caption, "ORTELO.EXE  Версия 2.3.0");
        EXPECT_EQ(r.program.form7.window.left, (28800 - kForm7Width) / 2.0f);
        EXPECT_EQ(r.program.form7.window.top, (16200 - kForm7Height) / 2.0f);
        r.program.form7.Form_Activate();
        r.program.form7.Command1_Click();
    };
    r.dialog.MnuFileAbout_Click();
    r.dialog.MnuFileAbout_Click();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(r.platform.modals, (std::vector<FormId>{FormId::About, FormId::About}));
    EXPECT_FALSE(r.program.form7.window.loaded);
    EXPECT_EQ(r.program.Forms().size(), 2u);
    EXPECT_EQ(r.platform.topmost.back(), FormId::About);
}

// The backends build the box from its table: each control once, with a size, inside the box.
// A program file whose version record cannot be read has the version 0.0.0.
TEST(AboutTest, AVersionNotToBeReadShowsAsNoughts) {
    StartedRuler r;
    r.platform.version = {};
    r.platform.duringModal = [&r] { r.program.form7.Command1_Click(); };
    r.dialog.MnuFileAbout_Click();
    EXPECT_EQ(r.program.form7.Label4.caption, "ORTELO.EXE  Версия 0.0.0");
}

// Counts the rows for each identifier, then walks the identifiers from kAboutPicture1 to
// kAboutCommand1, which have to be consecutive for this. A missing one is reported as 0, since
// reading an absent key of the map inserts a zero.
TEST(AboutTest, TheDesignTableHoldsEachControlOnceInsideTheBox) {
    std::map<int, int> count;
    for (const AboutControlLayout& control : kForm7Layout) {
        ++count[control.id];
        EXPECT_GT(control.width, 0) << control.id;
        EXPECT_GT(control.height, 0) << control.id;
        EXPECT_GE(control.left, 0) << control.id;
        EXPECT_GE(control.top, 0) << control.id;
        EXPECT_LE(control.left + control.width, kForm7Width) << control.id;
        EXPECT_LE(control.top + control.height, kForm7Height) << control.id;
    }
    for (int id = kAboutPicture1; id <= kAboutCommand1; ++id) {
        EXPECT_EQ(count[id], 1) << id;
    }
    // With each identifier in the range found once, an equal number of rows leaves no room for one
    // outside the range.
    EXPECT_EQ(kForm7Layout.size(), static_cast<std::size_t>(kAboutCommand1 - kAboutPicture1 + 1));
}

// Centred by the window the user sees: half the frame's width and height further up and left than the client
// area alone would put it.
TEST(AboutTest, CentredWithItsFrame) {
    struct Case {
        FakeScreen screen;
        FrameExtent frame;
        Single left;
        Single top;
    };
    // The screen in twips is pixels times twips per pixel, 1920 * 12 = 23040 in the second row. In
    // the first, the framed width is 4695 + 90 = 4785, and (28800 - 4785) / 2 gives left =
    // 12007.5.
    const Case cases[] = {
        {{1920, 1080, 15, 15}, {90, 435}, (28800 - (4695 + 90)) / 2.0f, (16200 - (2760 + 435)) / 2.0f},
        {{1920, 1080, 12, 12}, {96, 432}, (23040 - (4695 + 96)) / 2.0f, (12960 - (2760 + 432)) / 2.0f},
    };
    for (const Case& c : cases) {
        StartedRuler r("", c.screen, '.', c.frame);
        // No expected place is negative, so -1 makes the row fail if the callback never runs.
        Single left = -1;
        Single top = -1;
        r.platform.duringModal = [&] {
            left = r.program.form7.window.left;
            top = r.program.form7.window.top;
            r.program.form7.Command1_Click();
        };
        r.dialog.MnuFileAbout_Click();
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(top, c.top);
    }
}

// Exit is called from within the open box, while MnuFileAbout_Click has not yet returned. That
// call must still come back after the forms are unloaded.
TEST(AboutTest, ExitWhileAboutIsOpenUnloadsItFirst) {
    StartedRuler r;
    r.platform.duringModal = [&] { r.dialog.MnuFileExit_Click(); };
    r.dialog.MnuFileAbout_Click();
    EXPECT_TRUE(r.platform.quit);
    EXPECT_TRUE(r.program.Forms().empty());
}

TEST(AboutTest, TheIconTakesNoInputWhileTheBoxIsShownAndAllOfItAgainOnceClosed) {
    StartedRuler r;
    // This answer waits until the right press at the end. A menu popped under the box would take
    // it too early and end the program there.
    r.platform.menuAnswers = {kMnuTrayExit};
    r.platform.duringModal = [&] {
        EXPECT_TRUE(r.program.ModalShown());
        for (TrayEvent event : {TrayEvent::LeftPress, TrayEvent::RightPress, TrayEvent::Other}) {
            r.ruler.TrayIcon_Notify(event);
        }
        EXPECT_TRUE(r.ruler.window.visible) << "the ruler stays behind the box";
        EXPECT_EQ(r.ruler.FlagVisible, kTrue);
        EXPECT_TRUE(r.platform.popups.empty()) << "no menu to end the program under the box";
        EXPECT_TRUE(r.program.form7.window.loaded);
        r.program.form7.Command1_Click();
    };
    r.dialog.MnuFileAbout_Click();
    EXPECT_FALSE(r.program.ModalShown());
    r.platform.duringModal = nullptr;
    r.ruler.TrayIcon_Notify(TrayEvent::LeftPress);
    EXPECT_FALSE(r.ruler.window.visible);
    r.ruler.TrayIcon_Notify(TrayEvent::RightPress);
    EXPECT_EQ(r.platform.popups.size(), 1u);
    EXPECT_TRUE(r.platform.quit);
}

TEST(VisibilityTest, HideAndShowKeepTheTrayMenuInStep) {
    StartedRuler r;
    // Just after the start both items are enabled, though the ruler is already shown. The first
    // hide or show greys the one that no longer applies.
    EXPECT_TRUE(r.dialog.MnuTray.items[kMnuTrayShow].enabled);
    EXPECT_TRUE(r.dialog.MnuTray.items[kMnuTrayHide].enabled);
    r.dialog.MnuFilePar_Click();
    r.dialog.MnuFileTray_Click();
    EXPECT_FALSE(r.ruler.window.visible);
    EXPECT_FALSE(r.dialog.window.visible);
    EXPECT_EQ(r.ruler.FlagVisible, kFalse);
    EXPECT_TRUE(r.dialog.MnuTray.items[kMnuTrayShow].enabled);
    EXPECT_FALSE(r.dialog.MnuTray.items[kMnuTrayHide].enabled);
    r.dialog.MnuTrayShow_Click();
    EXPECT_TRUE(r.ruler.window.visible);
    EXPECT_FALSE(r.dialog.window.visible) << "Show brings back the ruler only";
    EXPECT_FALSE(r.dialog.MnuTray.items[kMnuTrayShow].enabled);
    EXPECT_TRUE(r.dialog.MnuTray.items[kMnuTrayHide].enabled);
    r.dialog.MnuFileTray_Click();
    // From the hidden state the tray's parameters command has to bring back the ruler along with
    // the dialog, unlike Show, which leaves the dialog hidden.
    r.dialog.MnuTrayPar_Click();
    EXPECT_TRUE(r.ruler.window.visible);
    EXPECT_TRUE(r.dialog.window.visible);
}

TEST(TrayIconTest, LeftPressTogglesRightPressPopsTheTrayMenuOthersDoNothing) {
    StartedRuler r;
    r.ruler.TrayIcon_Notify(TrayEvent::Other);
    EXPECT_TRUE(r.ruler.window.visible);
    EXPECT_TRUE(r.platform.popups.empty());
    r.ruler.TrayIcon_Notify(TrayEvent::LeftPress);
    EXPECT_FALSE(r.ruler.window.visible);
    r.ruler.TrayIcon_Notify(TrayEvent::LeftPress);
    EXPECT_TRUE(r.ruler.window.visible);
    r.platform.menuAnswers = {kMnuTrayExit};
    r.ruler.TrayIcon_Notify(TrayEvent::RightPress);
    ASSERT_EQ(r.platform.popups.size(), 1u);
    EXPECT_EQ(r.platform.popups[0].owner, FormId::Dialog);
    EXPECT_EQ(r.platform.popups[0].menu, "Трей");
    EXPECT_TRUE(r.platform.quit);
    // The order of the list shows that the icon is removed before the program quits. Hiding and
    // showing the ruler adds nothing to it, so the icon stays in place meanwhile.
    EXPECT_EQ(r.platform.events, (std::vector<std::string>{"tray+", "tray-", "quit"}));
}

// The press lies at x = 7695 twips and y = 0. The ruler must stay shown, whereas a left press
// reported by the tray icon would hide it.
TEST(TrayIconTest, APressOnTheTopRowOfTheScreenIsAnOrdinaryPress) {
    StartedRuler r;
    r.ruler.Form_MouseDown(1, 0, 513 * 15, 0);
    r.ruler.Form_MouseUp(1, 0, 513 * 15, 0);
    EXPECT_TRUE(r.ruler.window.visible);
}

TEST(RulerMenuTest, RightPressPopsTheMenuAndRunsTheChosenCommand) {
    StartedRuler r;
    // One answer is taken for each popped menu, in this order: a command, a separator, and -1 for
    // a menu dismissed without a choice.
    r.platform.menuAnswers = {kMnuFileRotate, kMnuFile2, -1};
    for (int i = 0; i < 3; ++i) {
        r.ruler.Form_MouseDown(2, 0, 12000, 8000);
        r.ruler.Form_MouseUp(2, 0, 12000, 8000);
    }
    EXPECT_EQ(r.platform.popups.size(), 3u);
    EXPECT_EQ(r.platform.popups[0].owner, FormId::Ruler);
    EXPECT_EQ(r.platform.popups[0].menu, "&Файл");
    ExpectMode(r, true);                        // a separator and a dismissed menu do nothing
    r.ruler.Form_MouseDown(2, 1, 12000, 8000);  // with Shift: no menu
    EXPECT_EQ(r.platform.popups.size(), 3u);
}

// The states the menus are seen in: just started (Move mode, the ruler shown), in Rotate mode, and hidden.
enum MenuState { kAtStart, kInRotateMode, kHidden, kMenuStates };

// Expects a freshly started ruler. kAtStart needs no step, and kHidden is entered from Move mode,
// so Move stays checked there.
void EnterState(StartedRuler& r, MenuState state) {
    if (state == kInRotateMode) {
        r.dialog.MnuFileRotate_Click();
    } else if (state == kHidden) {
        r.dialog.MnuFileTray_Click();
    }
}

// An item as the user must find it, by its name, in each state; the rows stand in the menu's order.
struct ExpectedItem {
    int index;
    const char* caption;
    std::array<bool, kMenuStates> enabled;
    std::array<bool, kMenuStates> checked;
};

// Compares a menu with its table row by row. A different number of items ends the check at once,
// because the rows serve as indexes below; the caller still goes on to the next menu.
void ExpectMenu(const Menu& menu, const std::vector<ExpectedItem>& expected, MenuState state) {
    ASSERT_EQ(menu.items.size(), expected.size()) << menu.caption << " in state " << state;
    for (std::size_t row = 0; row < expected.size(); ++row) {
        const ExpectedItem& item = expected[row];
        // Ties the constant to its place: kMnuFileMove stands in the fifth row and so has to be 4.
        EXPECT_EQ(static_cast<std::size_t>(item.index), row) << item.caption << ": the name reaches another item";
        const MenuItem& shown = menu.items[static_cast<std::size_t>(item.index)];
        EXPECT_EQ(shown.caption, item.caption) << "item " << item.index;
        EXPECT_EQ(shown.enabled, item.enabled[state]) << item.caption << " in state " << state;
        EXPECT_EQ(shown.checked, item.checked[state]) << item.caption << " in state " << state;
    }
}

// An item put into a menu shifts every index after it: each name must still reach its own item. No monitor of
// the fake screen reports its size, so the true size stays greyed.
TEST(RulerMenuTest, EveryItemInEveryState) {
    constexpr std::array<bool, kMenuStates> kAlways{true, true, true};
    constexpr std::array<bool, kMenuStates> kNever{false, false, false};
    const std::vector<ExpectedItem> ruler = {
        {kMnuFileClear, "&Очистить", kAlways, kNever},
        {kMnuFile6, "-", kAlways, kNever},
        {kMnuFileNew, "&Новая линейка", kAlways, kNever},
        {kMnuFile3, "-", kAlways, kNever},
        {kMnuFileMove, "&Перемещать", kAlways, {true, false, true}},
        {kMnuFileRotate, "&Вращать", kAlways, {false, true, false}},
        {kMnuFile2, "-", kAlways, kNever},
        {kMnuFileTrueSize, "Натуральный &размер", kNever, kNever},
        {kMnuFilePar, "&Параметры...", kAlways, kNever},
        {kMnuFile5, "-", kAlways, kNever},
        {kMnuFileAbout, "&О Программе...", kAlways, kNever},
        {kMnuFile11, "-", kAlways, kNever},
        {kMnuFileTray, "&Скрыть", kAlways, kNever},
        {kMnuFile1, "-", kAlways, kNever},
        {kMnuFileExit, "В&ыход", kAlways, kNever},
    };
    // Show is enabled in all three states, since none of them has shown the ruler again after a
    // hide. Hide is greyed only in the hidden state.
    const std::vector<ExpectedItem> tray = {
        {kMnuTrayPar, "&Параметры...", kAlways, kNever},
        {kMnuTray2, "-", kAlways, kNever},
        {kMnuTrayShow, "&Показать", kAlways, kNever},
        {kMnuTrayHide, "&Скрыть", {true, true, false}, kNever},
        {kMnuTray1, "-", kAlways, kNever},
        {kMnuTrayExit, "В&ыход", kAlways, kNever},
    };
    for (const MenuState state : {kAtStart, kInRotateMode, kHidden}) {
        StartedRuler r;
        EnterState(r, state);
        ExpectMenu(r.dialog.MnuFile, ruler, state);
        ExpectMenu(r.dialog.MnuTray, tray, state);
    }
}

// Hidden with no notification area to show it again from, the ruler would be out of reach.
TEST(MenusTest, HideIsEnabledInTheRulersMenuOnlyWhereANotificationAreaIs) {
    for (const bool tray : {true, false}) {
        StartedRuler r;
        // The area is changed after the start, so the item has to be brought up to date when the
        // menu is popped. That is why its state is read after PopUpMenu.
        r.platform.trayAvailable = tray;
        r.platform.menuAnswers = {kMnuFileTray};
        PopUpMenu(r.platform, FormId::Ruler, r.dialog.MnuFile);
        EXPECT_EQ(r.dialog.MnuFile.items[kMnuFileTray].enabled, tray);
        EXPECT_EQ(r.ruler.FlagVisible, tray ? kFalse : kTrue) << "a disabled item does nothing";
    }
}

// The notification area gone while the program runs: the ruler cannot stay where only the icon reached it, and
// from then on it cannot be hidden, as after a start with none.
TEST(TrayIconTest, ANotificationAreaThatGoesAwayBringsTheRulerBack) {
    // Each row leaves the ruler in another state before the area goes. Closed alone, it has lost
    // its window, so that row expects the window to be made as well as shown.
    const struct {
        const char* what;
        void (*before)(StartedRuler&);
        std::vector<std::string> mirrored;  // what the window is given once the area is gone
    } cases[] = {
        {"shown", [](StartedRuler&) {}, {}},
        {"hidden", [](StartedRuler& r) { r.dialog.MnuFileTray_Click(); }, {"shown Ruler 1"}},
        {"closed alone",
         [](StartedRuler& r) { r.program.CloseRequested(FormId::Ruler); },
         {"make Ruler", "shown Ruler 1"}},
    };
    for (const auto& c : cases) {
        StartedRuler r;
        c.before(r);
        // This first mirroring brings the platform's windows in line with the state, and its
        // records are then dropped. What the second one records comes from the loss of the area
        // alone.
        r.program.MirrorWindows();
        r.platform.mirrored.clear();
        r.platform.trayAvailable = false;
        r.program.TrayLost();
        r.program.MirrorWindows();
        EXPECT_TRUE(r.ruler.window.loaded && r.ruler.window.visible) << c.what;
        EXPECT_EQ(r.ruler.FlagVisible, kTrue) << c.what;
        const std::vector<std::string>& mirrored = r.platform.mirrored;
        for (const std::string& call : c.mirrored) {
            EXPECT_NE(std::find(mirrored.begin(), mirrored.end(), call), mirrored.end()) << c.what << ": " << call;
        }
        // Checked for every row, also the one that expects no calls: the ruler must not be hidden
        // even for a moment on the way.
        EXPECT_EQ(std::count(mirrored.begin(), mirrored.end(), "shown Ruler 0"), 0) << c.what;
        r.platform.menuAnswers = {kMnuFileTray};
        PopUpMenu(r.platform, FormId::Ruler, r.dialog.MnuFile);
        EXPECT_FALSE(r.dialog.MnuFile.items[kMnuFileTray].enabled) << c.what;
        EXPECT_EQ(r.ruler.FlagVisible, kTrue) << c.what << ": Скрыть does nothing";
    }
}

}  // namespace
}  // namespace ortelo
