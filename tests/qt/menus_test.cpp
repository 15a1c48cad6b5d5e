// The popup menus as QMenu shows them: the core's items, check marks and enabled states.

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include "dialog/menus.h"
#include "tests/qt/started_program.h"

namespace ortelo::qt {
namespace {

// Plain values copied from a QAction, so they can be compared after the menu has closed.
struct ShownItem {
    QString text;
    bool separator;
    bool checked;
    bool enabled;
};

// Opening the menu blocks in a nested event loop; the timer in WhileOpen fires inside it, the
// second lambda copies the actions, and closing the menu lets the call return. If no window comes
// up, the list stays empty and WhileOpen records the failure.
std::vector<ShownItem> Shown(StartedProgram& started, FormId owner, Menu& menu) {
    std::vector<ShownItem> items;
    WhileOpen(
        [&] { started.platform.Dispatch([&] { PopUpMenu(started.platform, owner, menu); }); },
        [&](QWidget& window) {
            // The cast is unchecked, so this helper is only for calls that bring up a QMenu.
            for (QAction* action : static_cast<QMenu&>(window).actions()) {
                items.push_back({action->text(), action->isSeparator(), action->isChecked(), action->isEnabled()});
            }
        });
    return items;
}

// An item as the user must see it; a separator has no caption.
struct ExpectedItem {
    const char* caption;
    bool enabled;
    bool checked;
};
// Separators are compared for enabled and checked as well, and a QAction starts out enabled and
// unchecked.
constexpr ExpectedItem kSeparator{nullptr, true, false};

void ExpectItems(const std::vector<ShownItem>& shown, const std::vector<ExpectedItem>& expected, const char* state) {
    // Equal sizes are required before the loop indexes expected; a mismatch leaves this helper
    // only, and the calling test goes on.
    ASSERT_EQ(shown.size(), expected.size()) << state;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ExpectedItem& item = expected[i];
        // A null caption stands for a separator, whose text is then not compared.
        EXPECT_EQ(shown[i].separator, item.caption == nullptr) << state << ", item " << i;
        if (item.caption != nullptr) {
            EXPECT_EQ(shown[i].text, QString::fromUtf8(item.caption)) << state << ", item " << i;
        }
        EXPECT_EQ(shown[i].enabled, item.enabled) << state << ", item " << i;
        EXPECT_EQ(shown[i].checked, item.checked) << state << ", item " << i;
    }
}

// The ruler's menu in either mode; with no notification area (the offscreen platform has none) a hidden ruler
// could not be shown again, so Hide is greyed.
TEST(QtMenus, TheRulersMenuShowsTheModeWithoutANotificationArea) {
    const struct {
        const char* state;
        bool rotate;
    } states[] = {{"move mode", false}, {"rotate mode", true}};
    for (const auto& state : states) {
        // A new program for each state, so the rotate case does not build on the move case.
        StartedProgram started;
        if (state.rotate) {
            // Only the rotate case sends R; the move case checks the mode the program starts in.
            started.platform.Dispatch([&started] { started.program.form3.Form_KeyDown(kKeyR, 0); });
        }
        // The two mode items exclude each other: with rotate false the first is checked and the
        // second is not, with rotate true the reverse.
        const std::vector<ExpectedItem> expected = {
            {"&Очистить", true, false},
            kSeparator,
            {"&Новая линейка", true, false},
            kSeparator,
            {"&Перемещать", true, !state.rotate},
            {"&Вращать", true, state.rotate},
            kSeparator,
            {"Натуральный &размер", true, false},
            {"&Параметры...", true, false},
            kSeparator,
            {"&О Программе...", true, false},
            kSeparator,
            {"&Скрыть", false, false},
            kSeparator,
            {"В&ыход", true, false},
        };
        ExpectItems(Shown(started, FormId::Ruler, started.program.form2.MnuFile), expected, state.state);
    }
}

TEST(QtMenus, TheTrayMenuKeepsShowAndHideInStep) {
    StartedProgram started;
    // The ruler is hidden before the menu opens, so Show must be enabled and Hide greyed.
    started.platform.Dispatch([&started] { started.program.form3.MeHide(); });
    const std::vector<ExpectedItem> expected = {
        {"&Параметры...", true, false}, kSeparator, {"&Показать", true, false},
        {"&Скрыть", false, false},      kSeparator, {"В&ыход", true, false},
    };
    ExpectItems(Shown(started, FormId::Dialog, started.program.form2.MnuTray), expected, "hidden");
}

TEST(QtMenus, ADismissedMenuChoosesNothing) {
    StartedProgram started;
    Menu& menu = started.program.form2.MnuFile;
    // Starts at 0, so that the -1 expected below can only come from the call.
    int chosen = 0;
    // PopupMenu is called directly here because its return value is what the test examines; the
    // empty lambda leaves WhileOpen to close the menu with nothing picked.
    WhileOpen([&] { chosen = started.platform.PopupMenu(FormId::Ruler, menu); }, [](QWidget&) {});
    EXPECT_EQ(chosen, -1);
    // The ruler's window is still loaded, so dismissing the menu did not act as its Exit item.
    EXPECT_TRUE(started.program.form3.window.loaded);
}

}  // namespace
}  // namespace ortelo::qt
