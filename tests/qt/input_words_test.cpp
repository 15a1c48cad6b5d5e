/*
 * Checks how Qt's keys, buttons, modifiers and typed text become the integer codes, masks and
 * characters that the handlers take. Each test calls the conversion functions directly with plain
 * values, so no widget, event or shared state is involved and the tests can run in any order.
 */
#include "backends/qt/input_words.h"

#include <QString>

#include <gtest/gtest.h>

namespace ortelo::qt {
namespace {

struct KeyCase {
    int qtKey;
    Integer code;
};

TEST(InputWords, KeysReachTheHandlersInTheirCodes) {
    // Return and the keypad's Enter share one code, and a key Qt cannot name gives 0.
    const KeyCase cases[] = {
        {Qt::Key_Return, kKeyEnter},
        {Qt::Key_Enter, kKeyEnter},
        {Qt::Key_Shift, kKeyShift},
        {Qt::Key_Left, kKeyLeft},
        {Qt::Key_Up, kKeyUp},
        {Qt::Key_Right, kKeyRight},
        {Qt::Key_Down, kKeyDown},
        {Qt::Key_R, kKeyR},
        {Qt::Key_A, 65},
        {Qt::Key_0, 48},
        {Qt::Key_F1, 112},
        {Qt::Key_Escape, 27},
        {Qt::Key_Control, 17},
        {Qt::Key_unknown, 0},
    };
    for (const KeyCase& key : cases) {
        EXPECT_EQ(KeyCodeOf(key.qtKey), key.code) << key.qtKey;
    }
}

TEST(InputWords, ButtonsAndTheirSums) {
    EXPECT_EQ(ButtonOf(Qt::LeftButton), kLeftButton);
    EXPECT_EQ(ButtonOf(Qt::RightButton), kRightButton);
    EXPECT_EQ(ButtonOf(Qt::MiddleButton), kMiddleButton);
    // A button without a code gives 0, the same result as no button at all.
    EXPECT_EQ(ButtonOf(Qt::BackButton), 0);
    // Adding the codes equals combining them only because each is a separate bit.
    EXPECT_EQ(ButtonsOf(Qt::LeftButton | Qt::MiddleButton), kLeftButton + kMiddleButton);
    EXPECT_EQ(ButtonsOf(Qt::NoButton), 0);
}

// The modifiers are those the event reports; key and down name the key that caused it, with key 0
// where no key did.
struct ShiftCase {
    Qt::KeyboardModifiers modifiers;
    int key;
    bool down;
    Integer shift;
};

// X reports the modifiers from before the event: a modifier's own press must already count, its release not.
TEST(InputWords, AModifierCountsFromItsPressToItsRelease) {
    // With Shift held, pressing Control still reports Shift alone, so the Control bit is added
    // from the key; releasing Shift still reports Shift, so its bit is taken away and 0 remains.
    const ShiftCase cases[] = {
        {Qt::NoModifier, 0, false, 0},
        {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 0, false, kShiftMask + kCtrlMask + kAltMask},
        {Qt::NoModifier, Qt::Key_Shift, true, kShiftMask},
        {Qt::ShiftModifier, Qt::Key_Shift, false, 0},
        {Qt::ShiftModifier, Qt::Key_Control, true, kShiftMask + kCtrlMask},
        {Qt::ControlModifier, Qt::Key_Alt, true, kCtrlMask + kAltMask},
        {Qt::AltModifier, Qt::Key_Alt, false, 0},
    };
    for (const ShiftCase& c : cases) {
        EXPECT_EQ(ShiftOf(c.modifiers, c.key, c.down), c.shift) << c.key << " " << c.down;
    }
}

// typed is -1 where the filter must see no character.
struct TypedCase {
    int key;
    QString text;
    int typed;
};

// As Windows reports characters: Backspace and the Ctrl letters are characters the filter sees; Delete,
// arrows and the dialog's own keys are not.
TEST(InputWords, TheCharactersTheFieldFilterSees) {
    // Ctrl+V arrives as 22, V's place in the alphabet. The emoji needs two UTF-16 units and gives
    // 0x7FFF instead of a code of its own. Delete, Tab, Return and Escape carry a control
    // character as text, yet must give -1.
    const TypedCase cases[] = {
        {Qt::Key_5, QStringLiteral("5"), '5'},        {Qt::Key_Comma, QStringLiteral(","), ','},
        {Qt::Key_Backspace, QStringLiteral("\b"), 8}, {Qt::Key_V, QString(QChar(22)), 22},
        {0, QString::fromUtf8("ж"), 0x436},           {0, QString::fromUtf8("😀"), 0x7FFF},
        {Qt::Key_Delete, QString(QChar(127)), -1},    {Qt::Key_Left, QString(), -1},
        {Qt::Key_Tab, QStringLiteral("\t"), -1},      {Qt::Key_Return, QStringLiteral("\r"), -1},
        {Qt::Key_Escape, QString(QChar(27)), -1},
    };
    for (const TypedCase& c : cases) {
        EXPECT_EQ(TypedCharacterOf(c.key, c.text), c.typed) << c.key;
    }
}

}  // namespace
}  // namespace ortelo::qt
