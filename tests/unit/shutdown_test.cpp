/*
 * Takes windows away from a started program and checks what goes with them: unloading the dialog
 * ends everything, while the ruler can go alone and come back. Each case starts its own program on
 * the fake platform, unloads or closes a window, then acts through the dialog, the ruler or the
 * tray and reads the platform's records. Where the mirrored windows matter, MirrorWindows runs
 * after the action, as a backend runs it after every event.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "started_ruler.h"

namespace ortelo {
namespace {

TEST(ShutdownTest, UnloadingTheDialogRemovesTheIconFirstThenEveryForm) {
    StartedRuler r;
    r.program.Unload(FormId::Dialog);
    // The whole list is compared, so the order counts: the icon added at the start goes before the
    // quit, and no other event may stand between them.
    EXPECT_EQ(r.platform.events, (std::vector<std::string>{"tray+", "tray-", "quit"}));
    EXPECT_TRUE(r.program.Forms().empty());
    EXPECT_FALSE(r.ruler.window.loaded);
    EXPECT_FALSE(r.dialog.window.loaded);
}

TEST(ShutdownTest, ClosingTheRulerAloneKeepsTheProcessDialogAndIcon) {
    StartedRuler r;
    r.program.Unload(FormId::Ruler);
    EXPECT_FALSE(r.ruler.window.loaded);
    EXPECT_FALSE(r.ruler.window.visible);
    EXPECT_EQ(r.program.Forms(), std::vector<FormId>{FormId::Dialog});
    EXPECT_TRUE(r.platform.trayShown);
    EXPECT_FALSE(r.platform.quit);
    // The tray's exit still ends it.
    r.program.Unload(FormId::Dialog);
    EXPECT_TRUE(r.platform.quit);
    EXPECT_FALSE(r.platform.trayShown);
}

// The ruler window closed alone, from the window manager or Alt+F4, and then each command a user can still
// reach: none reaches for the window that is gone, and the ruler's state stays as it was.
TEST(ShutdownTest, NoCommandReachesTheClosedRulersWindow) {
    const struct {
        const char* what;
        std::function<void(StartedRuler&)> command;
    } cases[] = {
        {"Apply", [](StartedRuler& r) { r.dialog.Command2_Click(); }},
        {"OK, as Esc", [](StartedRuler& r) { r.dialog.Command1_Click(); }},
        {"a unit", [](StartedRuler& r) { r.dialog.SelectOption1(kUnitPixels); }},
        {"a typed length, applied",
         [](StartedRuler& r) {
             r.dialog.Text1[0].SetText("12");
             r.dialog.Command2_Click();
         }},
        {"Rotate mode", [](StartedRuler& r) { r.dialog.SelectOption2(1); }},
        {"a monitor change",
         [](StartedRuler& r) {
             // The new screen is in place before the call, since Form_ScreenChanged is told
             // nothing and takes it from the platform.
             r.platform.screen = FakeScreen{1366, 768, 15, 15};
             r.ruler.Form_ScreenChanged();
         }},
        {"the icon's Параметры...", [](StartedRuler& r) { r.dialog.MnuTrayPar_Click(); }},
    };
    for (const auto& c : cases) {
        // A fresh program for each command, so that a touch counted for one can't be blamed on the
        // next.
        StartedRuler r;
        r.dialog.MnuFilePar_Click();
        r.CloseRulerAlone();
        c.command(r);
        // A touch of the closed window made during this pass counts as well, so the check stands
        // after it.
        r.program.MirrorWindows();
        EXPECT_EQ(r.platform.touchedWhileGone[static_cast<std::size_t>(FormId::Ruler)], 0) << c.what;
    }
}

// "Показать" and the icon's left click open the closed ruler again as it was, over the monitors as they are
// now; the dialog's commands then work on it.
TEST(ShutdownTest, ShowAndTheIconBringTheClosedRulerBackAsItWas) {
    const struct {
        const char* what;
        std::function<void(StartedRuler&)> show;
    } cases[] = {
        {"Показать", [](StartedRuler& r) { r.dialog.MnuTrayShow_Click(); }},
        {"the icon's left click", [](StartedRuler& r) { r.ruler.TrayIcon_Notify(TrayEvent::LeftPress); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Neither the 30 degrees nor the vertex moved to 7 cm is a default, so a ruler merely
        // started anew would fail the checks below.
        StartedRuler r("30");
        r.dialog.Text1[2].SetText("7");
        r.dialog.Command2_Click();
        const std::array<PointL, 4> shape = r.platform.shape;
        r.CloseRulerAlone();
        EXPECT_TRUE(r.dialog.MnuTray.items[kMnuTrayShow].enabled);
        EXPECT_FALSE(r.dialog.MnuTray.items[kMnuTrayHide].enabled);

        // Emptied so that the first and last entries read below belong to the reopening: the
        // window is made first and shown last.
        r.platform.mirrored.clear();
        c.show(r);
        r.program.MirrorWindows();
        EXPECT_TRUE(r.ruler.window.loaded);
        EXPECT_TRUE(r.ruler.window.visible);
        EXPECT_EQ(r.ruler.FlagVisible, kTrue);
        EXPECT_EQ(r.m.RulerAngle, 30);
        EXPECT_EQ(r.dialog.Text1[2].Text(), "7");
        for (std::size_t i = 0; i < shape.size(); ++i) {
            EXPECT_EQ(r.platform.shape[i].x, shape[i].x) << "corner " << i;
            EXPECT_EQ(r.platform.shape[i].y, shape[i].y) << "corner " << i;
        }
        EXPECT_EQ(r.platform.mirrored.front(), "make Ruler");
        EXPECT_EQ(r.platform.mirrored.back(), "shown Ruler 1");
        EXPECT_FALSE(r.dialog.MnuTray.items[kMnuTrayShow].enabled);
        EXPECT_TRUE(r.dialog.MnuTray.items[kMnuTrayHide].enabled);

        // Only a rise over this count is asked for, so the number of layouts one Apply makes is
        // left open.
        const int shapes = r.platform.shapeCount;
        r.dialog.Text1[4].SetText("45");
        r.dialog.Command2_Click();
        EXPECT_EQ(r.m.RulerAngle, 45);
        EXPECT_GT(r.platform.shapeCount, shapes) << "Apply lays the ruler out again";
        EXPECT_EQ(r.platform.touchedWhileGone[static_cast<std::size_t>(FormId::Ruler)], 0);
    }
}

}  // namespace
}  // namespace ortelo
