// The drag mode in its four places (the menu's check marks, the dialog's options, the flag a left drag reads,
// the pointer) through middle drags whose release comes late, never, or after a mode command.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog/form2.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

using Step = std::function<void(StartedRuler&)>;

const Step kR = [](StartedRuler& r) { r.ruler.Form_KeyDown(kKeyR, 0); };
const Step kMiddlePress = [](StartedRuler& r) { r.ruler.PointerDown(kMiddleButton, 0, 9000, 8000); };
const Step kMiddleRelease = [](StartedRuler& r) { r.ruler.PointerUp(kMiddleButton, 0, 9000, 8000); };
const Step kMoveNoButton = [](StartedRuler& r) { r.ruler.PointerMove(0, 0, 9100, 8000); };
// The ruler's menu opened while the middle button is held; it takes the release.
const Step kMenuMove = [](StartedRuler& r) {
    r.platform.menuAnswers = {kMnuFileMove};
    r.ruler.PointerDown(kRightButton, 0, 9000, 8100);
};
const Step kMenuNothing = [](StartedRuler& r) { r.ruler.PointerDown(kRightButton, 0, 9000, 8100); };
const Step kRotateOption = [](StartedRuler& r) { r.dialog.SelectOption2(1); };

// Where a left drag takes the ruler: true when it turns it.
bool LeftDragTurns(StartedRuler& r) {
    const Single angle = r.m.RulerAngle;
    const Single y = r.m.VertexY;
    r.ruler.PointerDown(kLeftButton, 0, 12000, 8000);
    r.ruler.PointerMove(kLeftButton, 0, 12000, 4000);
    r.ruler.PointerUp(kLeftButton, 0, 12000, 4000);
    EXPECT_TRUE(r.m.RulerAngle != angle || r.m.VertexY != y) << "the drag did nothing";
    return r.m.RulerAngle != angle;
}

TEST(ModeTest, MenuOptionsFlagPointerAndLeftDragAgreeOnceTheMiddleDragHasEnded) {
    const struct {
        const char* name;
        std::vector<Step> steps;
        bool rotate;  // the mode the menu must show at the end
    } cases[] = {
        {"R, middle press, R, middle release", {kR, kMiddlePress, kR, kMiddleRelease}, false},
        {"middle press, R, middle release", {kMiddlePress, kR, kMiddleRelease}, true},
        {"middle press, R, R, middle release", {kMiddlePress, kR, kR, kMiddleRelease}, false},
        {"R, middle press, menu Move, no release", {kR, kMiddlePress, kMenuMove, kMoveNoButton}, false},
        {"middle press, a menu, the release lost", {kMiddlePress, kMenuNothing, kMoveNoButton}, false},
        {"middle press, release lost, middle press again", {kMiddlePress, kMiddlePress, kMiddleRelease}, false},
        {"R, two middle presses, one release", {kR, kMiddlePress, kMiddlePress, kMiddleRelease}, true},
        {"middle press, the Rotate option, release", {kMiddlePress, kRotateOption, kMiddleRelease}, true},
        {"middle press, release seen by a move", {kMiddlePress, kMoveNoButton}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartedRuler r;
        r.platform.canvas.recording = false;
        for (const Step& step : c.steps) {
            step(r);
        }
        EXPECT_FALSE(r.ruler.MiddleDragging());
        EXPECT_EQ(r.dialog.MnuFile.items[kMnuFileRotate].checked, c.rotate);
        EXPECT_EQ(r.dialog.MnuFile.items[kMnuFileMove].checked, !c.rotate);
        EXPECT_EQ(r.dialog.Option2[1].value, c.rotate);
        EXPECT_EQ(r.dialog.Option2[0].value, !c.rotate);
        EXPECT_EQ(r.ruler.FlagRotate, c.rotate ? kTrue : kFalse);
        EXPECT_EQ(r.ruler.MousePointer, c.rotate ? kRotatePointer : kDefaultPointer);
        EXPECT_EQ(r.ruler.Captured(), PointerTarget::None);
        EXPECT_EQ(LeftDragTurns(r), c.rotate);
    }
}

TEST(ModeTest, AMiddleDragTurnsWithTheRotatePointerWhateverTheMenuShows) {
    StartedRuler r;
    kMiddlePress(r);
    kR(r);  // Rotate, for after the drag
    kR(r);  // Move again
    EXPECT_EQ(r.ruler.FlagRotate, kTrue);
    EXPECT_EQ(r.ruler.MousePointer, kRotatePointer);
    EXPECT_TRUE(r.dialog.MnuFile.items[kMnuFileMove].checked);
    const Single angle = r.m.RulerAngle;
    r.ruler.PointerMove(kMiddleButton, 0, 9000, 2000);
    EXPECT_NE(r.m.RulerAngle, angle);
}

}  // namespace
}  // namespace ortelo
