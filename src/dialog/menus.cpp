/*
 * Builds the ruler's and the tray's popup menus and runs the command picked from one. The dialog's
 * constructor fills both item lists, pairing captions with calls to the dialog's methods. At each
 * showing the platform gives back the index of the chosen item, whose action runs before PopUpMenu
 * returns.
 */
#include "dialog/menus.h"

#include "dialog/form2.h"

namespace ortelo {

namespace {

MenuItem Item(const char* caption, std::function<void()> click) {
    return MenuItem{caption, false, true, std::move(click)};
}

MenuItem Separator() {
    return MenuItem{"-", false, true, nullptr};
}

}  // namespace

void PopUpMenu(Platform& platform, FormId owner, Menu& menu) {
    for (MenuItem& item : menu.items) {
        // Asked again at each showing, so the item follows whether the tray is available now.
        if (item.hidesRuler) {
            item.enabled = platform.TrayAvailable();
        }
    }
    const int chosen = platform.PopupMenu(owner, menu);
    if (chosen < 0 || chosen >= static_cast<int>(menu.items.size())) {
        return;
    }
    const MenuItem& item = menu.items[static_cast<std::size_t>(chosen)];
    // A separator holds an empty function, and calling one would throw std::bad_function_call.
    if (item.enabled && item.click) {
        item.click();
    }
}

void Form2::BuildMenus() {
    MnuFile.caption = "&Файл";
    // The order must match MnuFileItem, whose values index this list: Rotate is the sixth entry,
    // kMnuFileRotate is 5.
    MnuFile.items = {
        Item("&Очистить", [this] { MnuFileClear_Click(); }),
        Separator(),
        Item("&Новая линейка", [this] { MnuFileNew_Click(); }),
        Separator(),
        Item("&Перемещать", [this] { MnuFileMove_Click(); }),
        Item("&Вращать", [this] { MnuFileRotate_Click(); }),
        Separator(),
        Item("Натуральный &размер", [this] { MnuFileTrueSize_Click(); }),
        Item("&Параметры...", [this] { MnuFilePar_Click(); }),
        Separator(),
        Item("&О Программе...", [this] { MnuFileAbout_Click(); }),
        Separator(),
        Item("&Скрыть", [this] { MnuFileTray_Click(); }),
        Separator(),
        Item("В&ыход", [this] { MnuFileExit_Click(); }),
    };
    // Agrees with Option2[0], already selected by the constructor; SetMode changes both together
    // later.
    MnuFile.items[kMnuFileMove].checked = true;
    MnuFile.items[kMnuFileTray].hidesRuler = true;

    // The tray menu's Hide and Exit are the ruler menu's own commands.
    MnuTray.caption = "Трей";
    MnuTray.items = {
        Item("&Параметры...", [this] { MnuTrayPar_Click(); }),
        Separator(),
        Item("&Показать", [this] { MnuTrayShow_Click(); }),
        Item("&Скрыть", [this] { MnuFileTray_Click(); }),
        Separator(),
        Item("В&ыход", [this] { MnuFileExit_Click(); }),
    };
}

}  // namespace ortelo
