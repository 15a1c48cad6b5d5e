// When the dialog or the About box goes away, the ruler, if it is shown, has the keyboard again: the arrows,
// R and Enter work at once, without a click on it first.

#include <gtest/gtest.h>

#include <functional>

#include "started_ruler.h"

namespace ortelo {
namespace {

TEST(ActivationTest, TheRulerTakesTheKeyboardBackWhenTheDialogOrTheAboutBoxGoes) {
    const struct {
        const char* what;
        std::function<void(StartedRuler&)> before;  // what the user did first
        std::function<void(StartedRuler&)> away;    // what takes the window away
        bool rulerActivated;
    } cases[] = {
        {"OK", [](StartedRuler& r) { r.dialog.MnuFilePar_Click(); }, [](StartedRuler& r) { r.dialog.Command1_Click(); },
         true},
        {"Apply, then OK",
         [](StartedRuler& r) {
             r.dialog.MnuFilePar_Click();
             r.dialog.Command2_Click();
         },
         [](StartedRuler& r) { r.dialog.Command1_Click(); }, true},
        {"the About box's OK", [](StartedRuler&) {},
         [](StartedRuler& r) {
             r.platform.duringModal = [&r] { r.program.form7.Command1_Click(); };
             r.dialog.MnuFileAbout_Click();
         },
         true},
        {"Apply alone keeps the dialog", [](StartedRuler& r) { r.dialog.MnuFilePar_Click(); },
         [](StartedRuler& r) { r.dialog.Command2_Click(); }, false},
        {"OK with the ruler closed alone",
         [](StartedRuler& r) {
             r.dialog.MnuFilePar_Click();
             r.CloseRulerAlone();
         },
         [](StartedRuler& r) { r.dialog.Command1_Click(); }, false},
    };
    for (const auto& c : cases) {
        StartedRuler r;
        c.before(r);
        r.platform.activated.clear();
        c.away(r);
        const bool activated = !r.platform.activated.empty() && r.platform.activated.back() == FormId::Ruler;
        EXPECT_EQ(activated, c.rulerActivated) << c.what;
        EXPECT_EQ(r.platform.touchedWhileGone[static_cast<std::size_t>(FormId::Ruler)], 0) << c.what;
    }
}

}  // namespace
}  // namespace ortelo
