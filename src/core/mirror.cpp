#include "core/mirror.h"

#include <utility>

namespace ortelo {

namespace {

// What a window just made shows: hidden, enabled, not yet placed.
constexpr WindowState kNothingShown{true, false, true, -1, -1, -1, -1};

}  // namespace

Mirror::Mirror(Platform& platform, std::vector<MirroredForm> forms)
    : platform_(platform), forms_(std::move(forms)), shown_(forms_.size()) {
    for (std::size_t i = 0; i < forms_.size(); ++i) {
        shown_[i].controls.resize(forms_[i].controls.size());
    }
}

// A native call of a pass may raise an event whose handler asks for a pass again: the pass under way goes on
// from where it is, and what the handler changed in a window it has passed comes with the next one.
void Mirror::Apply(bool dragging) {
    if (applying_) {
        return;
    }
    applying_ = true;
    for (std::size_t i = 0; i < forms_.size(); ++i) {
        ApplyForm(forms_[i], shown_[i], dragging);
    }
    applying_ = false;
    platform_.WindowsMirrored();
}

// A window the core unloaded goes; one it loaded is made, and asked for again at the next pass where the
// platform could not make it.
void Mirror::ApplyForm(const MirroredForm& form, FormShown& shown, bool dragging) {
    const WindowState& window = *form.window;
    if (!window.loaded) {
        if (shown.made) {
            shown.made = false;
            platform_.DiscardWindow(form.id);
        }
        return;
    }
    if (!shown.made) {
        shown = {true, kNothingShown, {}, std::vector<Shown>(form.controls.size())};
        if (!platform_.MakeWindow(form.id)) {
            shown.made = false;
            return;
        }
    }
    if (form.caption != nullptr && *form.caption != shown.caption) {
        shown.caption = *form.caption;
        platform_.SetWindowCaption(form.id, shown.caption);
    }
    if (window.visible || !dragging) {
        ApplyControls(form, shown);
    }
    ApplyWindow(form.id, window, shown.window);
}

void Mirror::ApplyControls(const MirroredForm& form, FormShown& shown) {
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const MirroredControl& control = form.controls[i];
        Shown& was = shown.controls[i];
        if (control.text != nullptr && *control.text != was.text) {
            was.text = *control.text;
            platform_.SetControlText(form.id, control.id, was.text);
        }
        if (control.checked != nullptr && *control.checked != was.checked) {
            was.checked = *control.checked;
            platform_.SetControlChecked(form.id, control.id, was.checked);
        }
        if (control.enabled != nullptr && *control.enabled != was.enabled) {
            was.enabled = *control.enabled;
            platform_.SetControlEnabled(form.id, control.id, was.enabled);
        }
    }
}

// The core's size of a window is its client area, as designed; the frame comes on top of it.
void Mirror::ApplyWindow(FormId id, const WindowState& state, WindowState& shown) {
    const WindowState was = std::exchange(shown, state);
    if (state.left != was.left || state.top != was.top || state.width != was.width || state.height != was.height) {
        platform_.PlaceWindow(id, {state.left, state.top, state.width, state.height});
    }
    if (state.enabled != was.enabled) {
        platform_.SetWindowEnabled(id, state.enabled);
    }
    if (state.visible != was.visible) {
        platform_.SetWindowShown(id, state.visible);
    }
}

void Mirror::Typed(FormId form, int controlId, std::string_view text) {
    const std::size_t index = IndexOf(form);
    const std::vector<MirroredControl>& controls = forms_[index].controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].id == controlId) {
            shown_[index].controls[i].text.assign(text);
        }
    }
}

void Mirror::ForgetPlace(FormId form) {
    shown_[IndexOf(form)].window.width = kNothingShown.width;
}

std::size_t Mirror::IndexOf(FormId form) const {
    std::size_t i = 0;
    while (forms_[i].id != form) {
        ++i;
    }
    return i;
}

}  // namespace ortelo
