#pragma once
// The input's own words: the key codes, buttons and shift masks that the ruler's handlers receive, the
// notification icon's events, and every event a backend may deliver. Each backend translates its native events
// into these.

#include <string_view>
#include <vector>

#include "core/forms.h"
#include "core/numbers.h"
#include "core/platform.h"
#include "core/window_shape.h"

namespace ortelo {

// Key codes.
constexpr Integer kKeyEnter = 13;
constexpr Integer kKeyShift = 16;
constexpr Integer kKeyLeft = 37;
constexpr Integer kKeyUp = 38;
constexpr Integer kKeyRight = 39;
constexpr Integer kKeyDown = 40;
constexpr Integer kKeyR = 82;

// Buttons: one of them in a press or release, the sum of those held in a move.
constexpr Integer kLeftButton = 1;
constexpr Integer kRightButton = 2;
constexpr Integer kMiddleButton = 4;

// Modifier keys held with an event, summed.
constexpr Integer kShiftMask = 1;
constexpr Integer kCtrlMask = 2;
constexpr Integer kAltMask = 4;

// The character a field's key filter sees for a typed one: beyond the range of an Integer, the largest.
constexpr Integer TypedKey(unsigned character) {
    return character > 0x7FFF ? Integer{0x7FFF} : static_cast<Integer>(character);
}

// A mouse action on the notification-area icon.
enum class TrayEvent { LeftPress, RightPress, Other };

// The pointer shapes the ruler window shows.
enum class Cursor { Default, Rotate, SizeNorthSouth, SizeWestEast };

// Every event a backend may deliver. Controls are named by the identifiers of their form's design table;
// after each event the backend has the windows brought in line with what it changed.
class Input {
  public:
    // The ruler window: the pointer at (x, y) in twips from the primary monitor's top-left corner, and the keys.
    virtual void PointerDown(Integer button, Integer shift, Single x, Single y) = 0;
    virtual void PointerUp(Integer button, Integer shift, Single x, Single y) = 0;
    virtual void PointerDoubleClick(Single x, Single y) = 0;
    virtual void PointerMove(Integer buttons, Integer shift, Single x, Single y) = 0;
    virtual void KeyDown(Integer keyCode, Integer shift) = 0;
    virtual void KeyUp(Integer keyCode, Integer shift) = 0;
    // The ruler window needs its face on the screen again; what it paints changes no window.
    virtual void Paint() = 0;
    // The monitors' layout, size or pixel size changed.
    virtual void ScreenChanged() = 0;
    virtual void TrayNotify(TrayEvent event) = 0;
    // The notification area went away while the program ran.
    virtual void TrayLost() = 0;

    // A window's close request, from its frame or the system; a window made active.
    virtual void CloseRequested(FormId form) = 0;
    virtual void Activated(FormId form) = 0;
    // A click on a button or an option, or the key that stands for one. What a native control reports while
    // the windows are being brought in line is the program's own doing and is not taken for the user's.
    virtual void Clicked(FormId form, int controlId) = 0;
    // The dialog's number fields: a character typed, which the key filter may change, 0 swallowing it; the
    // user's edit, the field's whole new text; the focus about to leave for another control of the dialog,
    // where a malformed text keeps it.
    virtual void FieldKeyPress(int controlId, Integer& key) = 0;
    virtual void FieldEdited(int controlId, std::string_view text) = 0;
    virtual void FieldLeaving(int controlId, bool& keep) = 0;

    // What a backend asks between events: the pointer shape at a point of the ruler window, whether a drag
    // holds the pointer until its last button is released, the mark lines the face shows over its record, and
    // the ruler window as the last layout made it, the one its face was drawn for.
    virtual Cursor CursorAt(Single x, Single y) const = 0;
    virtual bool Dragging() const = 0;
    virtual const std::vector<LineControl>& MarkLines() const = 0;
    virtual const WindowShape& RulerWindow() const = 0;

  protected:
    ~Input() = default;
};

}  // namespace ortelo
