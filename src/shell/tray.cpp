// What a mouse action on the notification-area icon does.

#include "dialog/menus.h"
#include "ruler/form3.h"
#include "ruler/program.h"

namespace ortelo {

void Form3::TrayIcon_Notify(int mouseMessage) {
    constexpr int kLeftPressed = 513;
    constexpr int kRightPressed = 516;
    if (mouseMessage == kLeftPressed) {
        if (FlagVisible == kTrue) {
            MeHide();
        } else {
            MeShow();
        }
    } else if (mouseMessage == kRightPressed) {
        PopUpMenu(program_.platform, FormId::Dialog, program_.form2.MnuTray);
    }
}

}  // namespace ortelo
