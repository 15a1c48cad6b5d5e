#pragma once
// The state of every window and control, owned by the core. A backend mirrors it into native controls and
// reports the user's edits back through TextBox::SetText, so every backend raises the same change events.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.h"

namespace ortelo {

// The kinds of control a window's design table lays out.
enum class ControlKind { Frame, Label, TextBox, Option, Button, Picture, Line };

struct WindowState {
    bool loaded = false;
    bool visible = false;
    bool enabled = true;
    Single left = 0;
    Single top = 0;
    Single width = 0;
    Single height = 0;
};

class TextBox {
  public:
    const std::string& Text() const { return text_; }
    // Runs the change handler once when the text really changes; an identical text raises nothing.
    void SetText(std::string_view text);
    void OnChange(std::function<void()> handler) { changed_ = std::move(handler); }

    bool enabled = true;

  private:
    std::string text_;
    std::function<void()> changed_;
};

struct Label {
    std::string caption;
};

struct OptionButton {
    std::string caption;
    bool value = false;
};

// Selects one option of a group; false when it was selected already, since that raises no click.
template <std::size_t N>
bool SelectOption(std::array<OptionButton, N>& group, int index) {
    OptionButton& chosen = group[static_cast<std::size_t>(index)];
    if (chosen.value) {
        return false;
    }
    for (OptionButton& option : group) {
        option.value = false;
    }
    chosen.value = true;
    return true;
}

// An image area without a picture: a strip the pointer can grab. Its one owner gives every field.
struct ImageArea {
    Single left;
    Single top;
    Single width;
    Single height;
    bool enabled;
};

// The ends are given before the line is first shown or copied.
struct LineControl {
    Single x1;
    Single y1;
    Single x2;
    Single y2;
    bool visible = false;
};

// A popup menu item; the caption "-" makes a separator. The click runs the item's command. An item that hides
// the ruler is enabled only where a notification area can show it again.
struct MenuItem {
    std::string caption;
    bool checked = false;
    bool enabled = true;
    std::function<void()> click;
    bool hidesRuler = false;
};

struct Menu {
    std::string caption;
    std::vector<MenuItem> items;
};

}  // namespace ortelo
