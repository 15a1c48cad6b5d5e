// The commands of the two popup menus.

#include "dialog/form2.h"
#include "dialog/form2_layout.h"

namespace ortelo {

void Form2::MnuFileClear_Click() {
    ruler_.MeMarksClear();
}

// The new ruler lies at right angles to this one's last settled angle, in a process of its own.
void Form2::MnuFileNew_Click() {
    Platform& platform = session_.platform;
    const std::string path = platform.AppFolder() + "\\" + platform.UpperCase(platform.ExeName()) + ".EXE";
    if (!platform.FileExists(path)) {
        return;
    }
    platform.StartSelf(InvariantNumberText(ToSingle(session_.m.SavedAngle - 90.0)));
}

// The mode lives in four places kept in step: the menu's check marks, the dialog's option, the ruler's flag
// and its pointer. Selecting the option raises its click, which runs the same command once more, harmlessly.
void Form2::SetMode(bool rotate) {
    MnuFile.items[kMnuFileRotate].checked = rotate;
    MnuFile.items[kMnuFileMove].checked = !rotate;
    SelectOption2(rotate ? 1 : 0);
    ruler_.MeSetMode(rotate ? kTrue : kFalse);
}

void Form2::MnuFileMove_Click() {
    SetMode(false);
}

void Form2::MnuFileRotate_Click() {
    SetMode(true);
}

void Form2::MnuFilePar_Click() {
    window.visible = true;
    session_.platform.Activate(FormId::Dialog);
    if (!shownBefore_) {
        shownBefore_ = true;
        session_.platform.SetFocus(FormId::Dialog, kCommand2);
    }
}

void Form2::MnuFileAbout_Click() {
    session_.ShowModal(FormId::About);
    ruler_.TakeActivation();
}

void Form2::MnuFileTray_Click() {
    ruler_.MeHide();
}

void Form2::MnuFileExit_Click() {
    session_.Unload(FormId::Dialog);
}

void Form2::MnuTrayPar_Click() {
    MnuTrayShow_Click();
    MnuFilePar_Click();
}

void Form2::MnuTrayShow_Click() {
    ruler_.MeShow();
}

}  // namespace ortelo
