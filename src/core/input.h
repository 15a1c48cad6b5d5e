#pragma once
// The input's own words: the key codes, buttons and shift masks that the ruler's handlers receive, and the
// notification icon's events. Each backend translates its native events into these.

#include "core/numbers.h"

namespace ortelo {

// Key codes.
constexpr Integer KeyEnter = 13;
constexpr Integer KeyShift = 16;
constexpr Integer KeyLeft = 37;
constexpr Integer KeyUp = 38;
constexpr Integer KeyRight = 39;
constexpr Integer KeyDown = 40;
constexpr Integer KeyR = 82;

// Buttons: one of them in a press or release, the sum of those held in a move.
constexpr Integer LeftButton = 1;
constexpr Integer RightButton = 2;
constexpr Integer MiddleButton = 4;

// Modifier keys held with an event, summed.
constexpr Integer ShiftMask = 1;
constexpr Integer CtrlMask = 2;
constexpr Integer AltMask = 4;

// The character a field's key filter sees for a typed one: beyond the range of an Integer, the largest.
constexpr Integer TypedKey(unsigned character) {
    return character > 0x7FFF ? Integer{0x7FFF} : static_cast<Integer>(character);
}

// A mouse action on the notification-area icon.
enum class TrayEvent { LeftPress, RightPress, Other };

// The pointer shapes the ruler window shows.
enum class Cursor { Default, Rotate, SizeNorthSouth, SizeWestEast };

}  // namespace ortelo
