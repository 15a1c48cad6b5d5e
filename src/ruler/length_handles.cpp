// Lengthening and shortening the ruler by dragging its far end: the strips Image1 and Image2.

#include "core/input.h"
#include "ruler/form3.h"

namespace ortelo {

namespace {

bool IsDragButton(Integer button) {
    return button == kLeftButton || button == kMiddleButton;
}

}  // namespace

void Form3::Image1_MouseDown(Integer Button, Integer, Single X, Single) {
    if (IsDragButton(Button)) {
        FlagResize = kTrue;
        ResizeX = ToLong(X);
    }
}

void Form3::Image2_MouseDown(Integer Button, Integer, Single, Single Y) {
    if (IsDragButton(Button)) {
        FlagResize = kTrue;
        ResizeY = ToLong(Y);
    }
}

// X is measured from the strip, which moves with the far end: X - ResizeX is the gap still left between the
// pointer and the end since the press.
void Form3::Image1_MouseMove(Integer Button, Integer, Single X, Single) {
    if (!IsDragButton(Button) || FlagResize != kTrue) {
        return;
    }
    Module1& m = session_.m;
    const Single s = m.SavedAngle;
    const double gap = static_cast<double>(X) - ResizeX;
    if (s < 45) {
        m.RulerLength = ToSingle(m.RulerLength + gap);
    } else if (s < 225) {
        m.RulerLength = ToSingle(m.RulerLength - gap);
    } else if (s < 360) {
        m.RulerLength = ToSingle(m.RulerLength + gap);
    }
    MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
}

void Form3::Image2_MouseMove(Integer Button, Integer, Single, Single Y) {
    if (!IsDragButton(Button) || FlagResize != kTrue) {
        return;
    }
    Module1& m = session_.m;
    const Single s = m.SavedAngle;
    const double gap = static_cast<double>(Y) - ResizeY;
    if (s < 135) {
        m.RulerLength = ToSingle(m.RulerLength - gap);
    } else if (s < 315) {
        m.RulerLength = ToSingle(m.RulerLength + gap);
    }
    MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
}

void Form3::Image1_MouseUp(Integer Button, Integer, Single, Single) {
    if (IsDragButton(Button)) {
        FlagResize = kFalse;
        MeProverka();
        MeTextUpdate();
    }
}

void Form3::Image2_MouseUp(Integer Button, Integer Shift, Single X, Single Y) {
    Image1_MouseUp(Button, Shift, X, Y);
}

}  // namespace ortelo
