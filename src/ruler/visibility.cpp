// Hiding the ruler to the notification area and showing it again.

#include "dialog/form2.h"
#include "ruler/form3.h"

namespace ortelo {

// The program's windows never have a taskbar button, so hiding them takes the program off the task list too.
void Form3::MeHide() {
    window.visible = false;
    dialog_.window.visible = false;
    MarkShown(false);
}

void Form3::MeShow() {
    session_.Load(FormId::Ruler);  // a window closed alone opens again
    window.visible = true;
    MarkShown(true);
}

void Form3::Form_Unload() {
    MarkShown(false);
    closed_ = true;
}

// The icon's menu offers what changes things, and the flag tells whether the ruler is on the screen.
void Form3::MarkShown(bool shown) {
    Form2& dialog = dialog_;
    dialog.MnuTray.items[kMnuTrayShow].enabled = !shown;
    dialog.MnuTray.items[kMnuTrayHide].enabled = shown;
    FlagVisible = shown ? kTrue : kFalse;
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
