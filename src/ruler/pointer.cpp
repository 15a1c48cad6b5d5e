// Moving and turning the ruler with the pointer; its menu on the right button, the dialog on a double-click.

#include <cmath>

#include "core/input.h"
#include "dialog/form2.h"
#include "dialog/menus.h"
#include "ruler/form3.h"

namespace ortelo {

namespace {

double Degrees(double radians) {
    return radians / kPi * 180;
}

}  // namespace

// The angle from the direction of the press point to that of the pointer, both seen from the saved vertex,
// counter-clockwise on the screen.
Single Form3::TurnChange(Single x, Single y) const {
    const Module1& m = session_.m;
    Single px = ToSingle(static_cast<double>(DownX) - m.SavedX);
    const Single qx = ToSingle(static_cast<double>(x) - m.SavedX);
    const double py = static_cast<double>(DownY) - m.SavedY;
    const double qy = static_cast<double>(y) - m.SavedY;
    // A press exactly in the vertex's column has no slope: it counts as 0.1 twip over on the pointer's side, so
    // the turn follows the pointer without a jump. With the pointer in that column too, both take the one shift
    // of 0.1 twip to the right, so a drag back onto the press point leaves the angle as it was.
    if (px == 0 && qx != 0) {
        px = qx < 0 ? -0.1f : 0.1f;
    }
    double change = 0;
    if (px != 0 && qx != 0) {
        change = Degrees(std::atan(py / px) - std::atan(qy / qx));
    } else if (px >= 0 && qx == 0) {
        change = Degrees(std::atan(py / (px + 0.1)) - std::atan(qy / (qx + 0.1)));
    } else if (px < 0 && qx == 0) {
        change = Degrees(std::atan(py / (px - 0.1)) - std::atan(qy / (qx - 0.1)));
    }
    if (px > 0 && qx < 0) {
        change += 180;
    }
    if (px < 0 && qx > 0) {
        change -= 180;
    }
    return ToSingle(change);
}

void Form3::Form_MouseDown(Integer Button, Integer Shift, Single X, Single Y) {
    Module1& m = session_.m;
    FlagShift = Shift != 0 ? kTrue : kFalse;
    if (Button == kLeftButton && Shift == 0) {
        FlagMove = kTrue;
        DownX = X;
        DownY = Y;
    }
    if (Button == kMiddleButton && Shift == 0) {
        // A second middle press whose first release never came keeps the mode the first one saved.
        if (!middleDrag_) {
            FlagRotateOld = FlagRotate;
        }
        FlagRotate = kTrue;
        MousePointer = kRotatePointer;
        DownX = X;
        DownY = Y;
        middleDrag_ = true;
    }
    if (Button == kRightButton && Shift == 0) {
        PopUpMenu(session_.platform, FormId::Ruler, dialog_.MnuFile);
        menuClosed_ = true;
    }
    if ((Button == kLeftButton || Button == kMiddleButton) && Shift == kShiftMask && m.MarkPending == kTrue) {
        m.MarkPending = kFalse;  // the mark stays where it stands
    }
    // Notification-icon events arrive on a path of their own (TrayIcon_Notify), so a press on the top row of
    // the screen is an ordinary press.
}

void Form3::Form_MouseMove(Integer Button, Integer Shift, Single X, Single Y) {
    Module1& m = session_.m;
    if (Button == kMiddleButton && Shift == 0) {
        m.RulerAngle = ToSingle(static_cast<double>(m.SavedAngle) + TurnChange(X, Y));
        MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
        MeTextUpdate();
    }
    if (Button == kLeftButton && Shift == 0) {
        if (FlagMove == kTrue && FlagRotate == kTrue) {
            m.RulerAngle = ToSingle(static_cast<double>(m.SavedAngle) + TurnChange(X, Y));
            MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
        } else if (FlagMove == kTrue) {
            m.VertexX = ToSingle(m.SavedX - (static_cast<double>(DownX) - X));
            m.VertexY = ToSingle(m.SavedY - (static_cast<double>(DownY) - Y));
            MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
        }
        MeTextUpdate();
    }
    if (Shift == kShiftMask && m.MarkPending == kTrue) {
        PlaceMark(X, Y);
    }
}

void Form3::Form_MouseUp(Integer Button, Integer, Single, Single) {
    if (Button == kLeftButton) {
        FlagMove = kFalse;
    }
    // Only the release that ends a middle drag restores the mode; after a Shift+middle click, which fixes a
    // mark, the mode and the pointer stay as they are.
    if (Button == kMiddleButton && middleDrag_) {
        EndMiddleDrag();
    }
    SaveNew();
}

// The mode the middle press saved, or the one a command chose since: the menu shows that one.
void Form3::EndMiddleDrag() {
    middleDrag_ = false;
    FlagRotate = FlagRotateOld;
    if (FlagRotate == kFalse) {
        MousePointer = kDefaultPointer;
    }
}

void Form3::MeSetMode(Integer rotate) {
    if (middleDrag_) {
        FlagRotateOld = rotate;
        return;
    }
    FlagRotate = rotate;
    MousePointer = rotate == kTrue ? kRotatePointer : kDefaultPointer;
}

void Form3::Form_DblClick() {
    if (FlagShift == kFalse) {
        dialog_.MnuFilePar_Click();
    }
}

}  // namespace ortelo
