/*
 * Builds the parameters dialog from kForm2Layout and keeps its widgets by identifier in controls_.
 * Edits, keys, clicks and close requests go to the Program through the platform's Dispatch, and
 * the dialog never hides itself. The number fields also pass through eventFilter, which lets the
 * program refuse or change a character before it is typed and check a text before the focus moves
 * on. lastFocus_ and validating_ carry the focus across a deactivation and across that check.
 */
#include "backends/qt/dialog_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/program.h"
#include "backends/qt/input_words.h"
#include "backends/qt/qt_platform.h"
#include "dialog/form2_layout.h"

namespace ortelo::qt {

namespace {

constexpr double kDialogPoints = 8;
constexpr double kButtonPoints = 8.25;

}  // namespace

DialogWindow::DialogWindow(QtPlatform& platform) : QDialog(nullptr, kBoxFlags), platform_(platform) {
    setWindowTitle(QString::fromUtf8(kForm2Caption));
    platform.DesignBox(*this, kDialogPoints, kForm2Width, kForm2Height);
    Build();
}

void DialogWindow::Build() {
    for (const ControlLayout& control : kForm2Layout) {
        QWidget* parent = this;
        // The row's position is then relative to the frame. at() throws if the table names a
        // parent that has not been built yet.
        if (control.parent != kNoParent) {
            parent = controls_.at(control.parent);  // a frame comes before the controls inside it
        }
        const QString caption = QString::fromUtf8(control.caption);
        QWidget* widget = nullptr;
        switch (control.kind) {
            case ControlKind::Frame:
                widget = new QGroupBox(caption.trimmed(), parent);
                break;
            case ControlKind::Label:
            case ControlKind::Picture:  // the dialog has neither a picture nor a line
            case ControlKind::Line:
                widget = new QLabel(caption, parent);
                break;
            case ControlKind::TextBox:
                widget = MakeField(control.id, parent);
                break;
            case ControlKind::Option:
                widget = MakeOption(control.id, caption, parent);
                break;
            case ControlKind::Button:
                widget = MakeButton(control.id, caption, parent);
                break;
        }
        widget->setObjectName(QString::number(control.id));
        // A row without a width takes that of its caption in the widget's own font, so a font has
        // to be set before this point, as MakeButton does.
        const int width = control.width > 0 ? platform_.ToPixelsX(control.width)
                                            : QFontMetrics(widget->font()).horizontalAdvance(caption);
        widget->setGeometry(platform_.ToPixelsX(control.left), platform_.ToPixelsY(control.top), width,
                            platform_.ToPixelsY(control.height));
        // The map only refers to the widgets; their Qt parents own them.
        controls_[control.id] = widget;
    }
}

QWidget* DialogWindow::MakeField(int controlId, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    if (controlId == kText2) {
        field->setMaxLength(kText2MaxLength);
    }
    // textEdited, unlike textChanged, stays silent on setText, so a text the program sets does not
    // come back as the user's edit.
    connect(field, &QLineEdit::textEdited, this,
            [this, controlId](const QString& text) { OnFieldEdited(controlId, text); });
    field->installEventFilter(this);
    return field;
}

QWidget* DialogWindow::MakeOption(int controlId, const QString& caption, QWidget* parent) {
    auto* option = new QRadioButton(caption, parent);
    // clicked is not emitted by setChecked, so an option the program checks does not return as a
    // click.
    connect(option, &QRadioButton::clicked, this, [this, controlId] { Click(controlId); });
    return option;
}

QWidget* DialogWindow::MakeButton(int controlId, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setFont(platform_.UiFont(kButtonPoints, true));
    // Enter in a field presses this button: TypedCharacterOf gives -1 for Enter, so the key passes
    // the filter and reaches the dialog.
    button->setDefault(controlId == kCommand2);
    connect(button, &QPushButton::clicked, this, [this, controlId] { Click(controlId); });
    return button;
}

QWidget* DialogWindow::Control(int controlId) const {
    const auto found = controls_.find(controlId);
    return found == controls_.end() ? nullptr : found->second;
}

void DialogWindow::OnFieldEdited(int controlId, const QString& text) {
    Program& program = platform_.program();
    const std::string typed = text.toStdString();
    // The lambda borrows typed from this stack frame, so it has to run before Dispatch returns.
    platform_.Dispatch([&program, controlId, &typed] { program.FieldEdited(controlId, typed); });
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    // Build stored the identifier as the object name; here it tells which field the event is for.
    const int id = watched->objectName().toInt();
    if (!IsNumberField(id)) {
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        return OnFieldKey(id, static_cast<QKeyEvent*>(event));
    }
    // kText2 has its keys filtered but its text is not checked on leaving.
    if (event->type() == QEvent::FocusOut && id != kText2) {
        // Only moves by Tab, mouse, shortcut or a plain setFocus count. Losing the focus to
        // another window or to a popup menu comes with other reasons and starts no check.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
            reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason) {
            OnFieldLosingFocus(id);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The core's key filter sees every typed character first; true swallows it. A changed character (the comma
// that becomes a point) is typed in its place.
bool DialogWindow::OnFieldKey(int controlId, QKeyEvent* event) {
    const int typed = TypedCharacterOf(event->key(), event->text());
    if (typed < 0) {
        return false;
    }
    Program& program = platform_.program();
    // FieldKeyPress may change key, and the comparisons below read the result: 0 drops the
    // character, an equal value lets the field type it, another replaces it. A comma, 44, that
    // comes back as 46 is inserted as a point.
    Integer key = static_cast<Integer>(typed);
    platform_.Dispatch([&] { program.FieldKeyPress(controlId, key); });
    if (key == 0) {
        return true;
    }
    if (key != typed) {
        // insert puts the character at the cursor and replaces a selection, just as typing would.
        static_cast<QLineEdit*>(controls_.at(controlId))->insert(QString(QChar(static_cast<char16_t>(key))));
        return true;
    }
    return false;
}

// A field's text is checked when the focus moves to another control of the dialog; a malformed one keeps it.
void DialogWindow::OnFieldLosingFocus(int controlId) {
    // Qt has already named the new focus widget when it sends the focus-out. None, or one in
    // another window, means the focus left the dialog, which calls for no check.
    QWidget* next = QApplication::focusWidget();
    if (validating_ || next == nullptr || next->window() != this) {
        return;
    }
    // Stays set through the setFocus below: that call takes the focus from the next control, and
    // if that is a checked field its own focus-out would start a second check from inside this
    // one.
    validating_ = true;
    bool keep = false;
    Program& program = platform_.program();
    platform_.Dispatch([&] { program.FieldLeaving(controlId, keep); });
    if (keep) {
        // Also when the dialog is active again after the warning box, the field keeps the focus.
        lastFocus_ = controls_.at(controlId);
        lastFocus_->setFocus(Qt::OtherFocusReason);
    }
    validating_ = false;
}

// Esc is the OK button, as the dialog was designed: it applies, then hides.
void DialogWindow::reject() {
    // QDialog::reject is not called, since it would hide the dialog without the program knowing.
    Click(kCommand1);
}

void DialogWindow::Click(int controlId) {
    Program& program = platform_.program();
    platform_.Dispatch([&program, controlId] { program.Clicked(FormId::Dialog, controlId); });
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // Ignored so that Qt does not hide the dialog; the program answers the request.
    event->ignore();
    platform_.Dispatch([this] { platform_.program().CloseRequested(FormId::Dialog); });
}

// As a dialog does: the control that had the focus gets it back when the window is active again.
void DialogWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        if (!isActiveWindow()) {
            // Noted on deactivation; with no focus widget the earlier one is kept.
            QWidget* focus = focusWidget();
            if (focus != nullptr) {
                lastFocus_ = focus;
            }
        } else if (lastFocus_ != nullptr) {
            // This reason is not among those eventFilter checks, so giving the focus back starts
            // no validation.
            lastFocus_->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    QDialog::changeEvent(event);
}

}  // namespace ortelo::qt
