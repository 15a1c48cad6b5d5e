// Hiding the ruler to the notification area and showing it again.

#include "dialog/form2.h"
#include "ruler/form3.h"

namespace ortelo {

// The program's windows never have a taskbar button, so hiding them takes the program off the task list too.
void Form3::MeHide() {
    Form2& dialog = dialog_;
    window.visible = false;
    dialog.window.visible = false;
    dialog.MnuTray.items[kMnuTrayShow].enabled = true;
    dialog.MnuTray.items[kMnuTrayHide].enabled = false;
    FlagVisible = kFalse;
}

void Form3::MeShow() {
    Form2& dialog = dialog_;
    session_.Load(FormId::Ruler);  // a window closed alone opens again
    window.visible = true;
    dialog.MnuTray.items[kMnuTrayShow].enabled = false;
    dialog.MnuTray.items[kMnuTrayHide].enabled = true;
    FlagVisible = kTrue;
}

void Form3::Form_Unload() {
    Form2& dialog = dialog_;
    dialog.MnuTray.items[kMnuTrayShow].enabled = true;
    dialog.MnuTray.items[kMnuTrayHide].enabled = false;
    FlagVisible = kFalse;
    closed_ = true;
}

void Form3::Reopen() {
    Module1& m = session_.m;
    closed_ = false;
    session_.platform.SetTopmost(FormId::Ruler);
    CoverScreens();
    MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
}

// Without it no window would have the keyboard once the other one went, and the arrows, R and Enter would wait
// for a click on the ruler.
void Form3::TakeActivation() {
    if (window.visible && !closed_) {
        session_.platform.Activate(FormId::Ruler);
    }
}

// Only an open window can be repainted; a closed one paints its face when it opens again.
void Form3::Repaint() {
    if (!closed_) {
        session_.platform.Refresh(FormId::Ruler);
    }
}

}  // namespace ortelo
