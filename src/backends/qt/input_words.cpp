/*
 * Translates Qt's keys, mouse buttons and modifiers into the codes and masks of the core. The
 * functions keep no state, and an input without a counterpart gives 0, or -1 where a typed
 * character is asked for.
 */
#include "backends/qt/input_words.h"

#include <QString>

namespace ortelo::qt {

namespace {

// One row of the table KeyCodeOf searches; several Qt keys may share a code, as Return and Enter
// do.
struct KeyWord {
    int qtKey;
    Integer code;
};

// Keys beyond letters and digits, with the virtual key codes the handlers were written against.
constexpr KeyWord kKeys[] = {
    {Qt::Key_Return, kKeyEnter}, {Qt::Key_Enter, kKeyEnter}, {Qt::Key_Shift, kKeyShift},
    {Qt::Key_Left, kKeyLeft},    {Qt::Key_Up, kKeyUp},       {Qt::Key_Right, kKeyRight},
    {Qt::Key_Down, kKeyDown},    {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},
    {Qt::Key_Control, 17},       {Qt::Key_Alt, 18},          {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},         {Qt::Key_PageUp, 33},       {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},           {Qt::Key_Home, 36},         {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
};

}  // namespace

Integer KeyCodeOf(int qtKey) {
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        return static_cast<Integer>(qtKey);  // Qt and Windows number them alike
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        // F1 to F12 run without gaps on both sides, so F1 gives 112 and F5 gives 116.
        return static_cast<Integer>(112 + (qtKey - Qt::Key_F1));
    }
    for (const KeyWord& key : kKeys) {
        if (key.qtKey == qtKey) {
            return key.code;
        }
    }
    return 0;
}

Integer ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return kLeftButton;
        case Qt::RightButton:
            return kRightButton;
        case Qt::MiddleButton:
            return kMiddleButton;
        default:
            return 0;
    }
}

Integer ButtonsOf(Qt::MouseButtons buttons) {
    // The values are joined by OR, so left and right held together give kLeftButton |
    // kRightButton; buttons without a name here add nothing.
    return static_cast<Integer>(((buttons & Qt::LeftButton) != 0 ? kLeftButton : 0) |
                                ((buttons & Qt::RightButton) != 0 ? kRightButton : 0) |
                                ((buttons & Qt::MiddleButton) != 0 ? kMiddleButton : 0));
}

Integer ShiftOf(Qt::KeyboardModifiers modifiers, int qtKey, bool keyDown) {
    int shift = ((modifiers & Qt::ShiftModifier) != 0 ? kShiftMask : 0) |
                ((modifiers & Qt::ControlModifier) != 0 ? kCtrlMask : 0) |
                ((modifiers & Qt::AltModifier) != 0 ? kAltMask : 0);
    // The event's own key, if it is a modifier, overrides what Qt reports for it. With Ctrl held,
    // pressing Shift gives kCtrlMask | kShiftMask and releasing it gives kCtrlMask, whether or not
    // Qt's modifiers include Shift at that moment. With the default qtKey of 0 nothing is
    // overridden.
    const int own = qtKey == Qt::Key_Shift     ? kShiftMask
                    : qtKey == Qt::Key_Control ? kCtrlMask
                    : qtKey == Qt::Key_Alt     ? kAltMask
                                               : 0;
    shift = keyDown ? (shift | own) : (shift & ~own);
    return static_cast<Integer>(shift);
}

int TypedCharacterOf(int qtKey, const QString& text) {
    // Sorted out before the text is looked at, because such keys can carry a control character, as
    // Tab does with 9, and would pass for typed ones.
    switch (qtKey) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Delete:
            return -1;
        default:
            break;
    }
    if (text.isEmpty()) {
        return -1;
    }
    // Only the first UTF-16 unit of the text is used.
    return TypedKey(text.at(0).unicode());
}

}  // namespace ortelo::qt
