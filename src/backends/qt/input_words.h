#pragma once
// Qt's keys, buttons and modifiers in the core's own words.

#include <Qt>

#include "core/input.h"

namespace ortelo::qt {

// The key code the ruler's handlers receive: the named keys in their codes, letters and digits as themselves,
// the other keys as the virtual key Windows would give them, 0 for a key it has none for.
Integer KeyCodeOf(int qtKey);

// The button of a press or release; 0 for one the core has no word for.
Integer ButtonOf(Qt::MouseButton button);

// The buttons held, summed.
Integer ButtonsOf(Qt::MouseButtons buttons);

// The modifiers held, summed. A key event passes its own key: a modifier counts as held from its press on
// and no longer at its release, as the core expects.
Integer ShiftOf(Qt::KeyboardModifiers modifiers, int qtKey = 0, bool keyDown = false);

// The character the dialog's key filter sees for a typed key, as Windows would report it; -1 for a key that
// types nothing (arrows, Delete) or that the dialog itself handles (Tab, Enter, Esc).
int TypedCharacterOf(int qtKey, const QString& text);

}  // namespace ortelo::qt
