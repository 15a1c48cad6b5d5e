// The arrow keys move the ruler by pixels or turn it by degrees; R switches the mode; Enter opens the dialog.

#include "ruler/form3.h"
#include "ruler/program.h"

namespace ortelo {

namespace {

constexpr Integer kEnter = 13;
constexpr Integer kShiftKey = 16;
constexpr Integer kLeftArrow = 37;
constexpr Integer kUpArrow = 38;
constexpr Integer kRightArrow = 39;
constexpr Integer kDownArrow = 40;
constexpr Integer kR = 82;

}  // namespace

void Form3::Form_KeyDown(Integer KeyCode, Integer Shift) {
    Module1& m = program_.m;
    Platform& platform = program_.platform;
    const double step = Shift == 0 ? 10 : Shift == 2 ? 1 : 0;
    // Left and Up turn counter-clockwise; each arrow moves the vertex along one screen axis.
    int turn = 0;
    int alongX = 0;
    int alongY = 0;
    switch (KeyCode) {
        case kLeftArrow:
            turn = 1;
            alongX = -1;
            break;
        case kUpArrow:
            turn = 1;
            alongY = -1;
            break;
        case kRightArrow:
            turn = -1;
            alongX = 1;
            break;
        case kDownArrow:
            turn = -1;
            alongY = 1;
            break;
        default:
            break;
    }
    if (turn != 0) {
        if (FlagRotate == kTrue) {
            m.RulerAngle = ToSingle(m.SavedAngle + turn * step);
        } else if (alongX != 0) {
            m.VertexX = ToSingle(m.SavedX + alongX * step * platform.TwipsPerPixelX());
        } else {
            m.VertexY = ToSingle(m.SavedY + alongY * step * platform.TwipsPerPixelY());
        }
        MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
        SaveNew();
    } else if (KeyCode == kR) {
        if (FlagRotate == kTrue) {
            program_.form2.MnuFileMove_Click();
        } else {
            program_.form2.MnuFileRotate_Click();
        }
    }
    if (KeyCode == kEnter && Shift == 0) {
        program_.form2.MnuFilePar_Click();
    }
    if (KeyCode == kShiftKey && m.MarkPending == kFalse) {
        BeginMark();
    }
}

// Releasing Shift before the click cancels the mark being placed.
void Form3::Form_KeyUp(Integer KeyCode, Integer) {
    Module1& m = program_.m;
    if (KeyCode == kShiftKey && m.MarkPending == kTrue) {
        Line1.pop_back();
        m.MarkPending = kFalse;
        m.MarkCount = static_cast<Integer>(m.MarkCount - 1);
        program_.platform.Refresh(FormId::Ruler);  // a removed line must also leave the screen
    }
}

}  // namespace ortelo
