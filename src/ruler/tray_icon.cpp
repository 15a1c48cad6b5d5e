// What a mouse action on the notification-area icon does.

#include "dialog/form2.h"
#include "dialog/menus.h"
#include "ruler/form3.h"

namespace ortelo {

void Form3::TrayIcon_Notify(TrayEvent event) {
    // The icon is no window the modal box could disable, yet it is part of the program: while the box is up a
    // click must neither hide the ruler behind it nor open a menu that ends the program under it.
    if (session_.ModalShown()) {
        return;
    }
    if (event == TrayEvent::LeftPress) {
        if (FlagVisible == kTrue) {
            MeHide();
        } else {
            MeShow();
        }
    } else if (event == TrayEvent::RightPress) {
        PopUpMenu(session_.platform, FormId::Dialog, dialog_.MnuTray);
    }
}

// It comes back as a start with no notification area shows it, and the menu's Скрыть is disabled from now on.
void Form3::TrayIcon_Lost() {
    if (FlagVisible == kFalse) {
        MeShow();
    }
}

}  // namespace ortelo
