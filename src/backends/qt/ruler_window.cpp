#include "backends/qt/ruler_window.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWindow>

#include "app/program.h"
#include "backends/qt/input_words.h"
#include "backends/qt/qt_platform.h"
#include "backends/qt/x11_connection.h"

namespace ortelo::qt {

RulerWindow::RulerWindow(QtPlatform& platform)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint), platform_(platform) {
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(platform.Icon());
    // The paint draws the whole face; the system need not clear the window first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Some compositors show the whole window and ignore its X shape: outside the ruler it is transparent too.
    // Without a compositor the shape alone cuts it, and a window of the screen's own depth is framed by every
    // window manager (fluxbox, after the screen's outputs changed, maps one of 32 bits unframed at 0, 0 and
    // leaves it there).
    setAttribute(Qt::WA_TranslucentBackground, X11CompositorRunning());
    // Moves without a button matter too: the pointer shape and a mark being placed follow them.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    keyboard_.Begin();
}

void RulerWindow::TakeKeyboard() {
    keyboard_.Expect();
    activateWindow();
}

// Straight into the window's backing store, which an expose copies to the screen without a paint: a paint comes
// only with a new face, a new size or the window shown.
void RulerWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    platform_.canvas().Paint(painter, face_, size());
    // The face fills the ruler's box; the box's corners beside a turned ruler stay clear where a compositor shows
    // them. Without one the shape alone cuts the window and nothing outside it is seen.
    if (testAttribute(Qt::WA_TranslucentBackground)) {
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRect& outside : event->region() - mask()) {
            painter.fillRect(outside, Qt::transparent);
        }
    }
}

namespace {

QRect PlaceOf(const WindowShape& shape, QPoint primary) {
    return {primary + QPoint(shape.origin.x, shape.origin.y), QSize(shape.width, shape.height)};
}

}  // namespace

void RulerWindow::MoveAhead(const WindowShape& shape, QPoint primary) {
    const QRect place = PlaceOf(shape, primary);
    if (drawn_ && place != place_ && SameShape(shape, shape_)) {
        Place(place);
        if (xcb_connection_t* connection = X11Connection()) {
            xcb_flush(connection);  // Qt sends its requests when it next waits for events
        }
    }
}

void RulerWindow::Present(const WindowShape& shape, FacePicture& face, QPoint primary) {
    const QRect place = PlaceOf(shape, primary);
    const bool sameShape = drawn_ && SameShape(shape, shape_);
    if (sameShape && SameFace(face, face_)) {
        if (place.topLeft() != place_.topLeft()) {
            Place(place);
        }
        return;
    }
    if (place != place_ || !sameShape) {
        Place(place);  // not again where it moved ahead
    }
    if (!sameShape) {
        QPolygon polygon(4);
        for (int i = 0; i < 4; ++i) {
            polygon.setPoint(i, shape.corners[i].x, shape.corners[i].y);
        }
        QRegion region(polygon, Qt::OddEvenFill);
        // A flat polygon cuts the window to nothing, as on Windows; an empty mask would instead show all of it.
        if (region.isEmpty()) {
            region = QRegion(-1, -1, 1, 1);
        }
        setMask(region);
    }
    shape_ = shape;
    std::swap(face_, face);
    drawn_ = true;
    if (isVisible()) {
        repaint();  // at once, with the new shape, so the two reach the screen together
    }
}

void RulerWindow::mousePressEvent(QMouseEvent* event) {
    OnPointer(Action::Down, event);
}

void RulerWindow::mouseReleaseEvent(QMouseEvent* event) {
    OnPointer(Action::Up, event);
}

void RulerWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    OnPointer(Action::DoubleClick, event);
}

void RulerWindow::mouseMoveEvent(QMouseEvent* event) {
    OnPointer(Action::Move, event);
}

void RulerWindow::OnPointer(Action action, QMouseEvent* event) {
    Program& program = platform_.program();
    // From the screen, not the window: the window may have moved since the event was made.
    const QPoint at = platform_.FromScreen(event->globalPosition().toPoint());
    const Single x = platform_.ToTwipsX(at.x());
    const Single y = platform_.ToTwipsY(at.y());
    const Integer shift = ShiftOf(event->modifiers());
    const Integer button = ButtonOf(event->button());
    if (action != Action::Move && button == 0) {
        return;  // a button the ruler has no use for
    }
    // A second left press in quick succession is the double-click; the other buttons' second presses stay
    // presses, as on Windows.
    if (action == Action::DoubleClick && button != kLeftButton) {
        action = Action::Down;
    }
    platform_.Dispatch([&] {
        switch (action) {
            case Action::Down:
                program.PointerDown(button, shift, x, y);
                break;
            case Action::Up:
                program.PointerUp(button, shift, x, y);
                break;
            case Action::DoubleClick:
                program.PointerDoubleClick(x, y);
                break;
            case Action::Move:
                program.PointerMove(ButtonsOf(event->buttons()), shift, x, y);
                break;
        }
    });
    if (platform_.ruler() != this) {
        return;  // the ruler was closed from its menu
    }
    // While a button is held the X server keeps the pointer with this window (its implicit grab), also
    // outside the shape, until the last release: the core's capture needs nothing more.
    if (action == Action::Down && (button == kLeftButton || button == kMiddleButton)) {
        TakeKeyboard();  // the keys act on the ruler that was last clicked
    }
    UpdateCursor(at);
}

void RulerWindow::UpdateCursor(QPoint at) {
    const Cursor shape = platform_.program().CursorAt(platform_.ToTwipsX(at.x()), platform_.ToTwipsY(at.y()));
    if (shape == shown_) {
        return;
    }
    shown_ = shape;
    switch (shape) {
        case Cursor::Rotate:
            setCursor(platform_.RotateCursor());
            break;
        case Cursor::SizeNorthSouth:
            setCursor(Qt::SizeVerCursor);
            break;
        case Cursor::SizeWestEast:
            setCursor(Qt::SizeHorCursor);
            break;
        default:
            unsetCursor();
            break;
    }
}

void RulerWindow::keyPressEvent(QKeyEvent* event) {
    OnKey(true, event);
}

void RulerWindow::keyReleaseEvent(QKeyEvent* event) {
    // X repeats a held key as release and press pairs; Windows repeats only the press.
    if (!event->isAutoRepeat()) {
        OnKey(false, event);
    }
}

void RulerWindow::OnKey(bool down, QKeyEvent* event) {
    Program& program = platform_.program();
    const Integer keyCode = KeyCodeOf(event->key());
    const Integer shift = ShiftOf(event->modifiers(), event->key(), down);
    if (down) {
        platform_.Dispatch([&] { program.KeyDown(keyCode, shift); });
    } else {
        platform_.Dispatch([&] { program.KeyUp(keyCode, shift); });
    }
    if (platform_.ruler() == this) {
        UpdateCursor(platform_.FromScreen(QCursor::pos()));  // R may have switched the mode's pointer
    }
}

void RulerWindow::Place(const QRect& place) {
    place_ = place;
    placedAgain_ = false;
    resizedAgain_ = false;
    if (windowHandle() == nullptr) {
        setGeometry(place);
        return;
    }
    AskForPlace();
}

// Both halves of the place in every request: a move or a resize asked alone carries the other half as the window
// manager last reported it, and while it still deals with earlier requests that report is stale; the request
// then undoes the latest place (fluxbox, under load, left the ruler at the size of the drag's move before last).
// Placed by its frame, which it has none of, as a window manager that shifts a window placed by its inner area
// by a title bar it does not draw (fluxbox) places it right.
void RulerWindow::AskForPlace() {
    if (size() != place_.size()) {
        resize(place_.size());
    }
    if (windowHandle()->size() != place_.size()) {
        windowHandle()->resize(place_.size());  // the widget kept the size, the window took a stale report's
    }
    windowHandle()->setFramePosition(place_.topLeft());
}

void RulerWindow::showEvent(QShowEvent* event) {
    placedAgain_ = false;
    keyboard_.Expect();  // a window shown is active, as on Windows
    QWidget::showEvent(event);
}

// A window manager may shift the frameless window as it maps it (fluxbox does, by the height of the title bar it
// does not draw): the face would lie off the place the core counts the pointer from. The window goes back
// there, once, so that a window manager that insists is not fought.
void RulerWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible() && !placedAgain_ && event->pos() != place_.topLeft() && windowHandle() != nullptr) {
        placedAgain_ = true;
        AskForPlace();
    }
}

// A window manager may leave a size it was asked for while it still dealt with the last one (fluxbox does): it is
// asked again, once a place.
void RulerWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible() && !resizedAgain_ && event->size() != place_.size() && windowHandle() != nullptr) {
        resizedAgain_ = true;
        AskForPlace();
    }
}

// A close from the window manager is the ruler's close request: only this window closes.
void RulerWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    platform_.Dispatch([this] { platform_.program().CloseRequested(FormId::Ruler); });
}

}  // namespace ortelo::qt
