/*
 * Checks that unloading the dialog ends the whole program, while unloading the ruler leaves the
 * dialog and tray icon running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "started_ruler.h"

namespace ortelo {
namespace {

TEST(ShutdownTest, UnloadingTheDialogRemovesTheIconFirstThenEveryForm) {
    StartedRuler r;
    r.program.Unload(FormId::Dialog);
    // The list is compared in order: "tray+" comes from the start, and the icon has to go before
    // the quit.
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
    // The dialog must stay loaded, as its unloading is what ends the program below.
    EXPECT_EQ(r.program.Forms(), std::vector<FormId>{FormId::Dialog});
    EXPECT_TRUE(r.platform.trayShown);
    EXPECT_FALSE(r.platform.quit);
    // The tray's exit still ends it.
    r.program.Unload(FormId::Dialog);
    EXPECT_TRUE(r.platform.quit);
    EXPECT_FALSE(r.platform.trayShown);
}

}  // namespace
}  // namespace ortelo
