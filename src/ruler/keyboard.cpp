// The arrow keys move the ruler by pixels or turn it by degrees; R switches the mode; Enter opens the dialog.

#include "core/input.h"
#include "dialog/form2.h"
#include "ruler/form3.h"

namespace ortelo {

namespace {

// Left and Up turn counter-clockwise; each arrow moves the vertex along one screen axis.
struct Arrow {
    int turn = 0;
    int alongX = 0;
    int alongY = 0;
};

Arrow ArrowOf(Integer KeyCode) {
    switch (KeyCode) {
        case kKeyLeft:
            return {1, -1, 0};
        case kKeyUp:
            return {1, 0, -1};
        case kKeyRight:
            return {-1, 1, 0};
        case kKeyDown:
            return {-1, 0, 1};
        default:
            return {};
    }
}

}  // namespace

void Form3::Form_KeyDown(Integer KeyCode, Integer Shift) {
    Module1& m = session_.m;
    Platform& platform = session_.platform;
    const double step = Shift == 0 ? 10 : Shift == kCtrlMask ? 1 : 0;
    const auto [turn, alongX, alongY] = ArrowOf(KeyCode);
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
    } else if (KeyCode == kKeyR) {
        // During a middle drag the ruler turns whatever the mode: R switches the mode the menu shows.
        const Integer mode = middleDrag_ ? FlagRotateOld : FlagRotate;
        if (mode == kTrue) {
            dialog_.MnuFileMove_Click();
        } else {
            dialog_.MnuFileRotate_Click();
        }
    }
    if (KeyCode == kKeyEnter && Shift == 0) {
        dialog_.MnuFilePar_Click();
    }
    if (KeyCode == kKeyShift && m.MarkPending == kFalse) {
        BeginMark();
    }
}

// Releasing Shift before the click cancels the mark being placed.
void Form3::Form_KeyUp(Integer KeyCode, Integer) {
    Module1& m = session_.m;
    if (KeyCode == kKeyShift && m.MarkPending == kTrue) {
        Line1.pop_back();
        m.MarkPending = kFalse;
        m.MarkCount = static_cast<Integer>(m.MarkCount - 1);
        Repaint();  // a removed line must also leave the screen
    }
}

}  // namespace ortelo
