// A popup menu runs the command of the item the user chose, and nothing for no choice, a greyed item or an
// index the menu does not have (a platform that answers out of turn must not reach past the items).

#include <gtest/gtest.h>

#include <vector>

#include "backends/fake/fake_platform.h"
#include "dialog/menus.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

TEST(MenuChoiceTest, OnlyAnEnabledItemOfTheMenuRunsItsCommand) {
    const struct {
        int answer;
        int ran;  // the item whose command ran, -1 for none
    } cases[] = {{-2, -1}, {-1, -1}, {0, 0}, {1, -1}, {2, 2}, {3, -1}, {4, -1}, {1000, -1}};
    for (const auto& c : cases) {
        std::vector<int> ran;
        Menu menu{"menu", {}};
        for (int i = 0; i < 3; ++i) {
            menu.items.push_back({"item", false, i != 1, [&ran, i] { ran.push_back(i); }});
        }
        FakePlatform platform;
        platform.menuAnswers = {c.answer};
        PopUpMenu(platform, FormId::Ruler, menu);
        ASSERT_EQ(platform.popups.size(), 1u) << c.answer;
        EXPECT_EQ(ran, c.ran < 0 ? std::vector<int>{} : std::vector<int>{c.ran}) << c.answer;
    }
}

// Exit is the last item of both menus: an index one past it runs nothing.
TEST(MenuChoiceTest, TheLastItemOfEitherMenuIsExit) {
    for (const bool tray : {false, true}) {
        StartedRuler r;
        Menu& menu = tray ? r.dialog.MnuTray : r.dialog.MnuFile;
        const int exit = tray ? static_cast<int>(kMnuTrayExit) : static_cast<int>(kMnuFileExit);
        ASSERT_EQ(menu.items.size(), static_cast<std::size_t>(exit) + 1) << tray;
        r.platform.menuAnswers = {exit + 1};
        PopUpMenu(r.platform, FormId::Ruler, menu);
        EXPECT_FALSE(r.platform.quit) << tray;
        r.platform.menuAnswers = {exit};
        PopUpMenu(r.platform, FormId::Ruler, menu);
        EXPECT_TRUE(r.platform.quit) << tray;
    }
}

// The ruler menu, opened during a left drag, takes the release of both buttons: the drag ends with it, and the
// next move with the left button up moves nothing.
TEST(MenuChoiceTest, TheMenuOpenedDuringADragEndsTheDrag) {
    RulerAt r(10000, 8000, 0);
    r.ruler.PointerDown(kLeftButton, 0, 12000, 8500);
    ASSERT_EQ(r.ruler.FlagMove, kTrue);
    r.platform.menuAnswers = {-1};
    r.ruler.PointerDown(kRightButton, 0, 12000, 8500);
    EXPECT_EQ(r.ruler.FlagMove, kFalse);
    EXPECT_EQ(r.ruler.Captured(), PointerTarget::None);
    const Single x = r.m.VertexX;
    r.ruler.PointerMove(kLeftButton, 0, 13000, 8500);
    EXPECT_EQ(r.m.VertexX, x) << "a left button held again after the menu is no drag";
}

}  // namespace
}  // namespace ortelo
