// The popup menus as QMenu shows them: the core's items, check marks and enabled states.

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include "dialog/menus.h"
#include "tests/qt/started_program.h"

namespace ortelo::qt {
namespace {

// What one menu action showed, copied while the menu was open so that the checks can run after it
// has closed.
struct ShownItem {
    QString text;
    bool separator;
    bool checked;
    bool enabled;
};

// Opens the menu the way the core does and copies its actions. The call that opens it returns only
// once the menu has closed, so the reading is done in WhileOpen's callback. If no menu comes up,
// WhileOpen reports the failure and the list stays empty.
std::vector<ShownItem> Shown(StartedProgram& started, FormId owner, Menu& menu) {
    std::vector<ShownItem> items;
    WhileOpen(
        [&] { started.platform.Dispatch([&] { PopUpMenu(started.platform, owner, menu); }); },
        [&](QWidget& window) {
            // The cast is unchecked and relies on the window being the menu; WhileOpen would hand
            // over a modal box just as well.
            for (QAction* action : static_cast<QMenu&>(window).actions()) {
                items.push_back({action->text(), action->isSeparator(), action->isChecked(), action->isEnabled()});
            }
        });
    return items;
}

// Leaves out the enabled state, which the backend may change on its own, as the next test shows.
// ASSERT_EQ leaves only this function, so callers compare the sizes again before they index.
void ExpectItems(const std::vector<ShownItem>& shown, const Menu& menu) {
    ASSERT_EQ(shown.size(), menu.items.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const MenuItem& item = menu.items[i];
        EXPECT_EQ(shown[i].separator, item.caption == "-") << i;
        if (!shown[i].separator) {
            EXPECT_EQ(shown[i].text, QString::fromStdString(item.caption)) << i;
            EXPECT_EQ(shown[i].checked, item.checked) << i;
        }
    }
}

// With no notification area (the offscreen platform has none) a hidden ruler could not be shown again.
TEST(QtMenus, TheRulersMenuWithoutANotificationArea) {
    StartedProgram started;
    Menu& menu = started.program.form2.MnuFile;
    const std::vector<ShownItem> shown = Shown(started, FormId::Ruler, menu);
    ExpectItems(shown, menu);
    ASSERT_EQ(shown.size(), menu.items.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].enabled, i != kMnuFileTray) << i;
    }
    EXPECT_TRUE(shown[kMnuFileMove].checked);
    EXPECT_FALSE(shown[kMnuFileRotate].checked);
}

// R switches from moving to rotating, and the check mark must leave the one item as it reaches the
// other.
TEST(QtMenus, TheCheckMarkFollowsTheMode) {
    StartedProgram started;
    started.platform.Dispatch([&started] { started.program.form3.Form_KeyDown(KeyR, 0); });
    Menu& menu = started.program.form2.MnuFile;
    const std::vector<ShownItem> shown = Shown(started, FormId::Ruler, menu);
    ExpectItems(shown, menu);
    ASSERT_EQ(shown.size(), menu.items.size());
    EXPECT_TRUE(shown[kMnuFileRotate].checked);
    EXPECT_FALSE(shown[kMnuFileMove].checked);
}

// Once the ruler is hidden, only Show makes sense, so Hide must be disabled.
TEST(QtMenus, TheTrayMenuKeepsShowAndHideInStep) {
    StartedProgram started;
    Menu& menu = started.program.form2.MnuTray;
    started.platform.Dispatch([&started] { started.program.form3.MeHide(); });
    const std::vector<ShownItem> shown = Shown(started, FormId::Dialog, menu);
    ExpectItems(shown, menu);
    ASSERT_EQ(shown.size(), menu.items.size());
    EXPECT_TRUE(shown[kMnuTrayShow].enabled);
    EXPECT_FALSE(shown[kMnuTrayHide].enabled);
}

TEST(QtMenus, ADismissedMenuChoosesNothing) {
    StartedProgram started;
    Menu& menu = started.program.form2.MnuFile;
    // Starts at 0 so that the -1 below can only have come from PopupMenu.
    int chosen = 0;
    WhileOpen([&] { chosen = started.platform.PopupMenu(FormId::Ruler, menu); }, [](QWidget&) {});
    EXPECT_EQ(chosen, -1);
    EXPECT_TRUE(started.program.form3.window.loaded);
}

}  // namespace
}  // namespace ortelo::qt
