// The parameters dialog's widgets: where the design table puts them, what they show, and what the user's
// keys in them do.

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

#include <cmath>

#include <gtest/gtest.h>

#include "dialog/form2_layout.h"
#include "tests/qt/started_program.h"

namespace ortelo::qt {
namespace {

// Twips to whole pixels, divided in double and rounded to nearest, with a tie going to the even
// number in the default rounding mode. At 12 twips per pixel 18 twips are 1.5 pixels and give 2,
// while 30 are 2.5 and also give 2.
int Pixels(Long twips, Single twipsPerPixel) {
    return static_cast<int>(std::nearbyint(twips / static_cast<double>(twipsPerPixel)));
}

// Walks the design table and holds each widget against its row. The horizontal twips-per-pixel
// value serves heights and tops too, so the test counts on the same scale both ways.
TEST(QtDialog, ControlsStandWhereTheDesignTablePutsThem) {
    StartedProgram started;
    QtPlatform& platform = started.platform;
    const Single tpp = platform.TwipsPerPixelX();
    EXPECT_EQ(platform.dialog()->size(), QSize(Pixels(kForm2Width, tpp), Pixels(kForm2Height, tpp)));
    for (const ControlLayout& control : kForm2Layout) {
        QWidget* widget = platform.dialog()->Control(control.id);
        ASSERT_NE(widget, nullptr) << control.id;
        EXPECT_EQ(widget->pos(), QPoint(Pixels(control.left, tpp), Pixels(control.top, tpp))) << control.id;
        EXPECT_EQ(widget->height(), Pixels(control.height, tpp)) << control.id;
        if (control.width > 0) {
            EXPECT_EQ(widget->width(), Pixels(control.width, tpp)) << control.id;
        } else {
            // A label as wide as its caption: its whole text, never cut short.
            const auto* label = qobject_cast<const QLabel*>(widget);
            // The assertion ends the test here when a row without a width belongs to something
            // other than a label, before the pointer is used.
            ASSERT_NE(label, nullptr) << control.id;
            EXPECT_EQ(label->text(), QString::fromUtf8(control.caption)) << control.id;
            EXPECT_EQ(widget->width(), QFontMetrics(widget->font()).horizontalAdvance(label->text())) << control.id;
        }
        // QWidget::pos() counts from the parent's corner, so the position checked above means what
        // the table says only if the parent is the right one as well.
        const QWidget* expectedParent =
            control.parent == kNoParent ? platform.dialog() : platform.dialog()->Control(control.parent);
        EXPECT_EQ(widget->parentWidget(), expectedParent) << control.id;
    }
}

TEST(QtDialog, ShowsTheCoresState) {
    StartedProgram started;
    EXPECT_EQ(started.Control<QLineEdit>(kText1)->text(), QStringLiteral("10"));
    EXPECT_EQ(started.Control<QLineEdit>(kText2)->text(), QStringLiteral("100"));
    EXPECT_FALSE(started.Control<QLineEdit>(kText1 + 1)->isEnabled());
    // Qt's radio buttons under one parent exclude each other by default, so both of these being
    // checked shows that they belong to separate groups.
    EXPECT_TRUE(started.Control<QRadioButton>(kOption1)->isChecked());
    EXPECT_TRUE(started.Control<QRadioButton>(kOption2)->isChecked());
    EXPECT_EQ(started.Control<QLabel>(kLabel2 + 2)->text(), QString::fromUtf8("см"));
    // A unit chosen in the core shows at once, with its caption beside every length.
    started.platform.Dispatch([&started] { started.program.form2.SelectOption1(1); });
    EXPECT_TRUE(started.Control<QRadioButton>(kOption1 + 1)->isChecked());
    // The length itself stays the same: 10 cm is now written as 100 mm.
    EXPECT_EQ(started.Control<QLineEdit>(kText1)->text(), QStringLiteral("100"));
    EXPECT_EQ(started.Control<QLabel>(kLabel2 + 2)->text(), QString::fromUtf8("мм"));
}

// A click on a unit in the dialog reaches the core as the user's choice.
TEST(QtDialog, AClickedOptionChoosesInTheCore) {
    StartedProgram started;
    started.Control<QRadioButton>(kOption2 + 1)->click();
    // The one click has to reach both the core's flag and the check mark of its menu item.
    EXPECT_EQ(started.program.form3.FlagRotate, kTrue);
    EXPECT_TRUE(started.program.form2.MnuFile.items[kMnuFileRotate].checked);
    started.Control<QRadioButton>(kOption1 + 3)->click();
    EXPECT_TRUE(started.program.form2.Option1[3].value);
}

// Sends the press and then the release straight to the field, each handled before sendEvent
// returns, so the events can live on the stack and the field needs no focus. The character travels
// in the text; callers that test only characters pass 0 as the key.
void Type(QWidget* field, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &release);
}

// A null in shows stands for the start text with the typed character behind it, for a field whose
// start text the case does not spell out.
struct FilterCase {
    int field;
    const char* typed;
    const char* shows;  // after the field's start text
};

// The core's filter decides every typed character; what passes reaches the core's field as the user's edit.
TEST(QtDialog, TypedCharactersPassTheCoresFilter) {
    // The answer depends on the field: a minus is dropped in kText1 but kept in kText1 + 2. A
    // comma arrives as a point, so "10" becomes "10.".
    const FilterCase cases[] = {
        {kText1, "5", "105"},   {kText1, "a", "10"},  {kText1, ",", "10."},       {kText1, "-", "10"},
        {kText1, "ж", "10"},    {kText1, "+", "10"},  {kText1 + 2, "-", nullptr}, {kText1 + 4, "5", "05"},
        {kText1 + 4, "e", "0"}, {kText2, "7", "100"}, {kText2, ".", "100"},
    };
    for (const FilterCase& c : cases) {
        // A new program for each case, so that no edit carries over into the next start text.
        StartedProgram started;
        auto* field = started.Control<QLineEdit>(c.field);
        const QString before = field->text();
        // The expected texts have the new character at the end, as in "10" and "5" giving "105",
        // so the cursor must stand there.
        field->setCursorPosition(static_cast<int>(before.size()));
        const QString typed = QString::fromUtf8(c.typed);
        Type(field, 0, typed);
        const QString expected = c.shows == nullptr ? before + typed : QString::fromUtf8(c.shows);
        EXPECT_EQ(field->text(), expected) << c.field << " " << c.typed;
        // Fields other than kText2 are taken as elements of Text1, indexed by their distance from
        // kText1; a case for another control would index wrongly.
        const TextBox& core = c.field == kText2
                                  ? started.program.form2.Text2
                                  : started.program.form2.Text1[static_cast<std::size_t>(c.field - kText1)];
        EXPECT_EQ(QString::fromStdString(core.Text()), field->text()) << c.field << " " << c.typed;
    }
}

TEST(QtDialog, EnterAppliesAndEscAppliesAndHides) {
    StartedProgram started;
    Module1& m = started.program.m;
    started.ShowDialog();
    ASSERT_TRUE(started.platform.dialog()->isVisible());
    auto* angle = started.Control<QLineEdit>(kText1 + 4);
    angle->setFocus();
    Type(angle, Qt::Key_3, QStringLiteral("3"));
    Type(angle, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(m.SavedAngle, 3);  // "03" applied
    EXPECT_TRUE(started.platform.dialog()->isVisible());
    Type(angle, Qt::Key_5, QStringLiteral("5"));
    Type(angle, Qt::Key_Escape, QString(QChar(27)));
    // The 5 lands behind the angle applied before, so 3 turns into 35, and Esc has to apply it as
    // well as hide the dialog.
    EXPECT_EQ(m.SavedAngle, 35);
    // The core's own record of visibility and the real widget must agree.
    EXPECT_FALSE(started.program.form2.window.visible);
    EXPECT_FALSE(started.platform.dialog()->isVisible());
}

TEST(QtDialog, AMalformedNumberWarnsAndKeepsTheFocus) {
    StartedProgram started;
    started.ShowDialog();
    auto* x = started.Control<QLineEdit>(kText1 + 2);
    auto* y = started.Control<QLineEdit>(kText1 + 3);
    // The field must hold the focus first, since the check is provoked by moving from it to the
    // next one.
    x->setFocus(Qt::OtherFocusReason);
    x->selectAll();
    // The backspace clears the selected text, then the number is typed key by key. Each character
    // is acceptable alone, so the second point gets through and only the finished text is
    // malformed.
    for (const QString& typed : {QStringLiteral("\b"), QStringLiteral("1"), QStringLiteral("."), QStringLiteral("2"),
                                 QStringLiteral("."), QStringLiteral("3")}) {
        Type(x, 0, typed);
    }
    ASSERT_EQ(started.program.form2.Text1[2].Text(), "1.2.3");
    QString warning;
    QString title;
    // Moving the focus raises the warning, and the second function reads it while it is open; the
    // texts are copied out for the checks below. Windows other than a message box are passed over.
    WhileOpen([y] { y->setFocus(Qt::TabFocusReason); },
              [&](QWidget& window) {
                  if (auto* box = qobject_cast<QMessageBox*>(&window)) {
                      warning = box->text();
                      title = box->windowTitle();
                  }
              });
    EXPECT_EQ(warning, QString::fromUtf8("Неправильный формат числа!"));
    EXPECT_EQ(title, QString::fromUtf8("Ортело"));
    QApplication::processEvents();  // the dialog is active again
    // The focus is back on the malformed field rather than on the one the user went for, with the
    // text left for correction.
    EXPECT_EQ(started.platform.dialog()->focusWidget(), x);
    EXPECT_EQ(x->text(), QStringLiteral("1.2.3"));
}

}  // namespace
}  // namespace ortelo::qt
