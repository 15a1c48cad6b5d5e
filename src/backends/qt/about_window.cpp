/*
 * Builds the About box from the rows of kForm7Layout, one widget a row, sized and placed in pixels
 * by the platform. What the user does is not acted on here: it goes to the Program through the
 * platform's Dispatch, with the button and Esc as a click on kAboutCommand1, a close from the
 * window's frame as CloseRequested, and coming to the front as Activated.
 */
#include "backends/qt/about_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/program.h"
#include "backends/qt/qt_platform.h"

namespace ortelo::qt {

namespace {

constexpr double kTitlePoints = 9.75;
constexpr double kTextPoints = 8.25;

}  // namespace

AboutWindow::AboutWindow(QtPlatform& platform) : QDialog(nullptr, kBoxFlags), platform_(platform) {
    platform.DesignBox(*this, kTextPoints, kForm7Width, kForm7Height);
    // While it is up the program's other windows take no input.
    setWindowModality(Qt::ApplicationModal);
    // Each widget is made with the box as its parent, so Qt deletes it with the box and no pointer
    // is kept here.
    for (const AboutControlLayout& control : kForm7Layout) {
        QWidget* widget = nullptr;
        switch (control.kind) {
            case ControlKind::Picture: {
                auto* picture = new QLabel(this);
                picture->setPixmap(platform.Icon().pixmap(32, 32));
                widget = picture;
                break;
            }
            case ControlKind::Label: {
                auto* label = new QLabel(this);
                // This label alone gets the larger font and wraps, so a long text fills the height
                // its row gives it, from the top left.
                if (control.id == kAboutLabel1) {
                    label->setFont(platform.UiFont(kTitlePoints, true));
                    label->setWordWrap(true);
                    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                }
                widget = label;
                break;
            }
            case ControlKind::TextBox: {
                // Selectable and copyable, not editable, on the window's own background.
                auto* address = new QLineEdit(this);
                address->setReadOnly(true);
                address->setFrame(false);
                address->setFont(platform.UiFont(kTextPoints, false, true));
                address->setStyleSheet(QStringLiteral("background: transparent"));
                widget = address;
                break;
            }
            case ControlKind::Line: {
                auto* line = new QFrame(this);
                line->setFrameShape(QFrame::HLine);
                line->setFrameShadow(QFrame::Sunken);
                widget = line;
                break;
            }
            // Any kind without a case of its own becomes a button with the OK caption and the same
            // click, so a new kind in the table needs a case above.
            default: {
                auto* button = new QPushButton(QString::fromUtf8(kForm7OkCaption), this);
                button->setFont(platform.UiFont(kTextPoints, true));
                button->setDefault(true);
                connect(button, &QPushButton::clicked, this, [this] { Close(); });
                widget = button;
                break;
            }
        }
        // The object name is the identifier in decimal, the one link from a widget back to its
        // row.
        widget->setObjectName(QString::number(control.id));
        widget->setGeometry(platform.ToPixelsX(control.left), platform.ToPixelsY(control.top),
                            platform.ToPixelsX(control.width), platform.ToPixelsY(control.height));
    }
}

void AboutWindow::Close() {
    Program& program = platform_.program();
    // The lambda holds the program and not the box, so it needs nothing of this window while the
    // click is handled.
    platform_.Dispatch([&program] { program.Clicked(FormId::About, kAboutCommand1); });
}

// Esc is the box's cancel button, which is its only button.
void AboutWindow::reject() {
    Close();
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    // An accepted close would hide the box at once; ignored, it stays until the program decides.
    event->ignore();
    platform_.Dispatch([this] { platform_.program().CloseRequested(FormId::About); });
}

void AboutWindow::changeEvent(QEvent* event) {
    // Qt sends this event both when the window gains activation and when it loses it; only the
    // gain is passed on.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Program& program = platform_.program();
        platform_.Dispatch([&program] { program.Activated(FormId::About); });
    }
    QDialog::changeEvent(event);
}

}  // namespace ortelo::qt
