/*
 * Turns a differing text into one change event.
 */
#include "core/forms.h"

namespace ortelo {

void TextBox::SetText(std::string_view text) {
    if (text == text_) {
        return;
    }
    // Stored first, so the handler reads the new text.
    text_.assign(text);
    if (changed_) {
        changed_();
    }
}

}  // namespace ortelo
