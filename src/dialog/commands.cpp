// The commands of the two popup menus.

#include "dialog/form2.h"
#include "dialog/form2_layout.h"
#include "ruler/program.h"

namespace ortelo {

namespace {

constexpr Integer kDefaultPointer = 0;
constexpr Integer kCustomPointer = 99;

}  // namespace

void Form2::MnuFileClear_Click() {
    Form3& ruler = program_.form3;
    Module1& m = program_.m;
    ruler.Line1.resize(1);
    m.MarkCount = 0;
    m.MarkOffsets.assign(1, 0);
    LineControl& parked = ruler.Line1[0];
    parked.x1 = -100;
    parked.x2 = -100;
    parked.y1 = -100;
    parked.y2 = -100;
    m.MarkPending = kFalse;
    // Nothing is laid out again, but the removed lines must leave the screen.
    program_.platform.Refresh(FormId::Ruler);
}

// The new ruler lies at right angles to this one's last settled angle, in a process of its own.
void Form2::MnuFileNew_Click() {
    Platform& platform = program_.platform;
    const std::string path = platform.AppFolder() + "\\" + platform.UpperCase(platform.ExeName()) + ".EXE";
    if (!platform.FileExists(path)) {
        return;
    }
    const std::string angle = InvariantNumberText(ToSingle(program_.m.SavedAngle - 90.0));
    platform.StartProcess(path, "\"" + path + "\" " + angle);
}

// The mode lives in four places kept in step: the menu's check marks, the dialog's option, the ruler's flag
// and its pointer. Selecting the option raises its click, which runs the same command once more, harmlessly.
void Form2::SetMode(bool rotate) {
    MnuFile.items[kMnuFileRotate].checked = rotate;
    MnuFile.items[kMnuFileMove].checked = !rotate;
    SelectOption2(rotate ? 1 : 0);
    program_.form3.FlagRotate = rotate ? kTrue : kFalse;
    program_.form3.MousePointer = rotate ? kCustomPointer : kDefaultPointer;
}

void Form2::MnuFileMove_Click() {
    SetMode(false);
}

void Form2::MnuFileRotate_Click() {
    SetMode(true);
}

void Form2::MnuFilePar_Click() {
    window.visible = true;
    program_.platform.Activate(FormId::Dialog);
    if (!shownBefore_) {
        shownBefore_ = true;
        program_.platform.SetFocus(FormId::Dialog, kCommand2);
    }
}

void Form2::MnuFileAbout_Click() {
    program_.Load(FormId::About);
    program_.form7.window.visible = true;
    program_.platform.RunModal(FormId::About);
}

void Form2::MnuFileTray_Click() {
    program_.form3.MeHide();
}

void Form2::MnuFileExit_Click() {
    program_.Unload(FormId::Dialog);
}

void Form2::MnuTrayPar_Click() {
    MnuTrayShow_Click();
    MnuFilePar_Click();
}

void Form2::MnuTrayShow_Click() {
    program_.form3.MeShow();
}

}  // namespace ortelo
