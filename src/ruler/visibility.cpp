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
    window.visible = true;
    dialog.MnuTray.items[kMnuTrayShow].enabled = false;
    dialog.MnuTray.items[kMnuTrayHide].enabled = true;
    FlagVisible = kTrue;
}

}  // namespace ortelo
