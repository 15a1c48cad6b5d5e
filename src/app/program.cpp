#include "app/program.h"

#include <algorithm>

#include "dialog/form2_layout.h"

namespace ortelo {

namespace {

// What the native windows show of the forms: the ruler only its window; the dialog its fields, their units and
// its options; the About box its caption and texts.
std::vector<MirroredForm> MirroredForms(const Form3& ruler, const Form2& dialog, const Form7& about) {
    MirroredForm dialogForm{FormId::Dialog, &dialog.window, nullptr, {}};
    for (std::size_t i = 0; i < dialog.Text1.size(); ++i) {
        const int index = static_cast<int>(i);
        dialogForm.controls.push_back({kText1 + index, &dialog.Text1[i].Text(), nullptr, &dialog.Text1[i].enabled});
        dialogForm.controls.push_back({kLabel2 + index, &dialog.Label2[i].caption});
    }
    dialogForm.controls.push_back({kText2, &dialog.Text2.Text()});
    for (std::size_t i = 0; i < dialog.Option1.size(); ++i) {
        dialogForm.controls.push_back({kOption1 + static_cast<int>(i), nullptr, &dialog.Option1[i].value});
    }
    for (std::size_t i = 0; i < dialog.Option2.size(); ++i) {
        dialogForm.controls.push_back({kOption2 + static_cast<int>(i), nullptr, &dialog.Option2[i].value});
    }
    const MirroredForm aboutForm{FormId::About,
                                 &about.window,
                                 &about.caption,
                                 {{kAboutLabel1, &about.Label1.caption},
                                  {kAboutLabel2, &about.Label2.caption},
                                  {kAboutLabel3, &about.Label3.caption},
                                  {kAboutLabel4, &about.Label4.caption},
                                  {kAboutText1, &about.Text1.Text()}}};
    return {{FormId::Ruler, &ruler.window, nullptr, {}}, std::move(dialogForm), aboutForm};
}

}  // namespace

// The ruler and the dialog call each other; each keeps a reference to the other, taken before either is used.
Program::Program(Platform& platformToUse)
    : Session(platformToUse),
      form3(*this, form2),
      form2(*this, form3),
      form7(*this),
      mirror(platformToUse, MirroredForms(form3, form2, form7)) {}

void Program::Start() {
    Load(FormId::Ruler);
    form3.window.visible = true;
}

void Program::MirrorWindows() {
    mirror.Apply(Dragging());
}

WindowState& Program::WindowOf(FormId form) {
    switch (form) {
        case FormId::Ruler:
            return form3.window;
        case FormId::Dialog:
            return form2.window;
        default:
            return form7.window;
    }
}

void Program::Load(FormId form) {
    if (std::find(forms_.begin(), forms_.end(), form) != forms_.end()) {
        return;
    }
    forms_.push_back(form);
    WindowOf(form).loaded = true;
    if (form == FormId::Ruler && form3.Closed()) {
        // Made at once, so that its layout has a window to cut.
        MirrorWindows();
        form3.Reopen();
    } else if (form == FormId::Ruler) {
        form3.Form_Load();
    } else if (form == FormId::Dialog) {
        form2.Form_Load();
    } else {
        form7.Form_Load();
    }
}

void Program::ShowModal(FormId form) {
    Load(form);
    WindowOf(form).visible = true;
    ++modalDepth_;
    platform.RunModal(form);
    --modalDepth_;
}

void Program::Unload(FormId form) {
    const bool loaded = std::find(forms_.begin(), forms_.end(), form) != forms_.end();
    const bool busy = std::find(unloading_.begin(), unloading_.end(), form) != unloading_.end();
    if (!loaded || busy) {
        return;
    }
    // No close request is ever cancelled. The ruler window closed alone leaves the dialog and the notification
    // icon, so the tray menu still reaches the program, and counts as hidden until it is shown again.
    unloading_.push_back(form);
    if (form == FormId::Dialog) {
        form2.Form_Unload();
    } else if (form == FormId::Ruler) {
        form3.Form_Unload();
    }
    WindowState& window = WindowOf(form);
    window.loaded = false;
    window.visible = false;
    forms_.erase(std::find(forms_.begin(), forms_.end(), form));
    unloading_.erase(std::find(unloading_.begin(), unloading_.end(), form));
    if (forms_.empty()) {
        platform.Quit();
    }
}

}  // namespace ortelo
