#include "app/program.h"

#include <algorithm>

namespace ortelo {

// The ruler and the dialog call each other; each keeps a reference to the other, taken before either is used.
Program::Program(Platform& platformToUse)
    : Session(platformToUse), form3(*this, form2), form2(*this, form3), form7(*this) {}

void Program::Start() {
    Load(FormId::Ruler);
    form3.window.visible = true;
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
    if (form == FormId::Ruler) {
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
    // No close request is ever cancelled. The ruler window has no unload work of its own: closed alone, it
    // leaves the dialog and the notification icon, so the tray menu still reaches the program.
    unloading_.push_back(form);
    if (form == FormId::Dialog) {
        form2.Form_Unload();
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
