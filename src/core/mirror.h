#pragma once
// The one comparison of the core's window and control state with what the native windows last showed. After
// every handler the platform is handed only what changed, as its window and control operations: a pointer move
// that changes nothing costs no native call.

#include <string>
#include <string_view>
#include <vector>

#include "core/forms.h"
#include "core/platform.h"

namespace ortelo {

// A control as the core holds it: those of its properties that the native control shows, or nullptr.
struct MirroredControl {
    int id = 0;
    const std::string* text = nullptr;
    const bool* checked = nullptr;
    const bool* enabled = nullptr;
};

// A form as the core holds it: its window, the caption where the core sets one, and its controls.
struct MirroredForm {
    FormId id = FormId::Ruler;
    const WindowState* window = nullptr;
    const std::string* caption = nullptr;
    std::vector<MirroredControl> controls;
};

class Mirror {
  public:
    // The forms in the order they are brought in line, which is the order their windows are made in.
    Mirror(Platform& platform, std::vector<MirroredForm> forms);

    // Hands the platform what changed since the last pass. The controls of a hidden window show nothing, so
    // during a drag, which rewrites the fields at every move, they wait: they are brought in line once the drag
    // ends, or at once when the window is shown, before it shows.
    void Apply(bool dragging);
    // A pass is under way: what a native control reports now is the pass's own doing, not the user's, and a
    // pass asked for meanwhile is this one.
    bool Applying() const { return applying_; }
    // The native control shows this text already, as the user typed it: it is not written back.
    void Typed(FormId form, int controlId, std::string_view text);
    // The platform's pixels changed: the window is placed anew at the next pass.
    void ForgetPlace(FormId form);

  private:
    struct Shown {
        std::string text;
        bool checked = false;
        bool enabled = true;
    };
    struct FormShown {
        bool made = false;
        WindowState window;
        std::string caption;
        std::vector<Shown> controls;
    };

    void ApplyForm(const MirroredForm& form, FormShown& shown, bool dragging);
    void ApplyControls(const MirroredForm& form, FormShown& shown);
    void ApplyWindow(FormId id, const WindowState& state, WindowState& shown);
    // Every form the platform is asked about is one of those given.
    std::size_t IndexOf(FormId form) const;

    Platform& platform_;
    std::vector<MirroredForm> forms_;
    std::vector<FormShown> shown_;  // by the index of forms_
    bool applying_ = false;
};

}  // namespace ortelo
