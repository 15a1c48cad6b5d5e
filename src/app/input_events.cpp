// The events a backend delivers, handed to the handlers of the forms they belong to.

#include "app/program.h"

#include "core/screen_layout.h"
#include "dialog/form2_layout.h"

namespace ortelo {

void Program::PointerDown(Integer button, Integer shift, Single x, Single y) {
    form3.PointerDown(button, shift, x, y);
}

void Program::PointerUp(Integer button, Integer shift, Single x, Single y) {
    form3.PointerUp(button, shift, x, y);
}

void Program::PointerDoubleClick(Single x, Single y) {
    form3.PointerDoubleClick(x, y);
}

void Program::PointerMove(Integer buttons, Integer shift, Single x, Single y) {
    form3.PointerMove(buttons, shift, x, y);
}

void Program::KeyDown(Integer keyCode, Integer shift) {
    form3.Form_KeyDown(keyCode, shift);
}

void Program::KeyUp(Integer keyCode, Integer shift) {
    form3.Form_KeyUp(keyCode, shift);
}

void Program::Paint() {
    form3.Form_Paint();
}

// A box left beyond a monitor that went would be out of reach of the pointer: it comes onto the nearest one.
void Program::ScreenChanged() {
    form3.Form_ScreenChanged();
    const VirtualScreen screens = platform.Screens();
    for (const FormId box : {FormId::Dialog, FormId::About}) {
        KeepOnMonitors(screens, WindowOf(box), platform.FrameOf(box));
    }
}

void Program::TrayNotify(TrayEvent event) {
    form3.TrayIcon_Notify(event);
}

void Program::TrayLost() {
    form3.TrayIcon_Lost();
}

void Program::CloseRequested(FormId form) {
    Unload(form);
}

void Program::Activated(FormId form) {
    if (form == FormId::About) {
        form7.Form_Activate();
    }
}

void Program::Clicked(FormId form, int controlId) {
    if (mirror.Applying()) {
        return;
    }
    if (form == FormId::About) {
        if (controlId == kAboutCommand1) {
            form7.Command1_Click();
        }
    } else if (controlId == kCommand2) {
        form2.Command2_Click();
    } else if (controlId == kCommand1) {
        form2.Command1_Click();
    } else if (IsOption1(controlId)) {
        form2.SelectOption1(controlId - kOption1);
    } else if (IsOption2(controlId)) {
        form2.SelectOption2(controlId - kOption2);
    }
}

void Program::FieldKeyPress(int controlId, Integer& key) {
    if (controlId == kText2) {
        form2.Text2_KeyPress(key);
    } else {
        form2.Text1_KeyPress(controlId - kText1, key);
    }
}

// The native field shows the text already: the mirror does not write it back.
void Program::FieldEdited(int controlId, std::string_view text) {
    if (mirror.Applying()) {
        return;
    }
    mirror.Typed(FormId::Dialog, controlId, text);
    TextBox& field = controlId == kText2 ? form2.Text2 : form2.Text1[static_cast<std::size_t>(controlId - kText1)];
    field.SetText(text);
}

// Only the ruler's own fields are checked on leaving; the scale is read as it is typed.
void Program::FieldLeaving(int controlId, bool& keep) {
    if (controlId != kText2) {
        form2.Text1_Validate(controlId - kText1, keep);
    }
}

Cursor Program::CursorAt(Single x, Single y) const {
    return form3.CursorAt(x, y);
}

bool Program::Dragging() const {
    return form3.Captured() != PointerTarget::None;
}

const std::vector<LineControl>& Program::MarkLines() const {
    return form3.Line1;
}

const WindowShape& Program::RulerWindow() const {
    return form3.ShownWindow();
}

}  // namespace ortelo
