// What a mouse action on the notification-area icon does.

#include "dialog/form2.h"
#include "dialog/menus.h"
#include "ruler/form3.h"

namespace ortelo {

void Form3::TrayIcon_Notify(TrayEvent event) {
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

}  // namespace ortelo
