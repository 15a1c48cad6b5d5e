#include "backends/qt/qt_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSystemTrayIcon>

#include "app/program.h"
#include "backends/qt/about_window.h"
#include "backends/qt/dialog_window.h"
#include "backends/qt/pictures.h"
#include "backends/qt/ruler_window.h"
#include "backends/qt/screens.h"
#include "backends/qt/taskbar_hints.h"
#include "core/units.h"
#include "core/window_shape.h"

namespace ortelo::qt {

namespace {

int ToInt(double pixels) {
    return ToLong(pixels);
}

// The boxes have no minimise button, yet a window manager may draw one, or minimise them from its own menu or
// keys, and then they are off the taskbar too: whatever shows or activates a window brings it back.
void Unminimise(QWidget& window) {
    if (window.isMinimized()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
}

}  // namespace

QtPlatform::QtPlatform(QStringList arguments) : arguments_(std::move(arguments)) {
    // Resolved now: a program file replaced while the ruler runs is not the one it was started from.
    ownPath_ = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (ownPath_.isEmpty()) {
        ownPath_ = QCoreApplication::applicationFilePath();
    }
    icon_ = ProgramIcon();
    rotateCursor_ = RotatePointer();
    uiFamily_ = QApplication::font().family();
    ReadScreenScale();
}

QtPlatform::~QtPlatform() {
    about_.reset();
    dialog_.reset();
    ruler_.reset();
    tray_.reset();
    // Let go here rather than by the members' own end, which comes after this flush: windows closed while the
    // program ran are deleted once their events are over, and the last ones are now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtPlatform::Attach(Program& program) {
    program_ = &program;
    ruler_.reset(new RulerWindow(*this));
    // The application carries the connections: the ruler's window may close and open again while they last.
    const auto screenChanged = [this] {
        ReadScreenScale();
        Dispatch([this] { program_->ScreenChanged(); });
    };
    const auto follow = [screenChanged](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, qGuiApp, screenChanged);
        QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, qGuiApp, screenChanged);
        QObject::connect(screen, &QScreen::physicalSizeChanged, qGuiApp, screenChanged);
    };
    for (QScreen* screen : QGuiApplication::screens()) {
        follow(screen);
    }
    auto* application = qGuiApp;
    QObject::connect(application, &QGuiApplication::screenAdded, application, [follow, screenChanged](QScreen* screen) {
        follow(screen);
        screenChanged();
    });
    QObject::connect(application, &QGuiApplication::screenRemoved, application, screenChanged);
    QObject::connect(application, &QGuiApplication::primaryScreenChanged, application, screenChanged);
}

void QtPlatform::ReadScreenScale() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    screen_ = screen->geometry();
    twipsPerPixelX_ = ToSingle(kTwipsPerInch / screen->logicalDotsPerInchX());
    twipsPerPixelY_ = ToSingle(kTwipsPerInch / screen->logicalDotsPerInchY());
    canvas_.SetScale(twipsPerPixelX_, twipsPerPixelY_, LabelFont(uiFamily_));
    screens_ = ReadScreens(twipsPerPixelX_, twipsPerPixelY_);
    if (screens_.monitors.empty()) {
        screens_ = Platform::Screens();
    }
    rulerDue_ = true;
    if (ruler_ != nullptr) {
        ruler()->ForgetFace();  // drawn in the old pixel size's font
    }
}

QFont QtPlatform::UiFont(double points, bool bold, bool underline) const {
    QFont font(uiFamily_);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void QtPlatform::DesignBox(QWidget& box, double points, Long width, Long height) const {
    box.setWindowIcon(icon_);
    box.setFont(UiFont(points));
    box.setFixedSize(ToPixelsX(width), ToPixelsY(height));
}

int QtPlatform::ToPixelsX(double twips) const {
    return ToInt(twips / static_cast<double>(twipsPerPixelX_));
}

int QtPlatform::ToPixelsY(double twips) const {
    return ToInt(twips / static_cast<double>(twipsPerPixelY_));
}

QWidget* QtPlatform::WidgetOf(FormId form) const {
    return WindowOf(form, ruler_, dialog_, about_).get();
}

RulerWindow* QtPlatform::ruler() const {
    return static_cast<RulerWindow*>(ruler_.get());
}

DialogWindow* QtPlatform::dialog() const {
    return static_cast<DialogWindow*>(dialog_.get());
}

AboutWindow* QtPlatform::about() const {
    return static_cast<AboutWindow*>(about_.get());
}

Single QtPlatform::ScreenWidth() {
    return ToSingle(screen_.width() * static_cast<double>(twipsPerPixelX_));
}

Single QtPlatform::ScreenHeight() {
    return ToSingle(screen_.height() * static_cast<double>(twipsPerPixelY_));
}

// An X window manager frames a window only once it is mapped, and frames the dialog and the About box alike:
// the frame of either one shown before stands for both. Before any was shown there is none to count.
FrameExtent QtPlatform::FrameOf(FormId form) {
    if (form == FormId::Ruler) {
        return {};  // frameless
    }
    for (const QWidget* box : {dialog_.get(), about_.get()}) {
        if (box != nullptr) {
            const QSize frame = box->frameGeometry().size() - box->geometry().size();
            if (frame.width() > 0 || frame.height() > 0) {
                return {ToTwipsX(frame.width()), ToTwipsY(frame.height())};
            }
        }
    }
    return {};
}

// Every window is made with the stays-on-top hint; here it only comes to the top of its layer.
void QtPlatform::SetTopmost(FormId form) {
    QWidget* window = WidgetOf(form);
    if (window != nullptr && window->isVisible()) {
        window->raise();
    }
}

// The window takes the core's layout when its pass is over, in one step; only a window that moves and keeps its
// shape goes at once, as the layout has placed it and before it draws the face. A layout the handler makes again
// (a ruler brought back onto a monitor) moves it again, before anything is painted.
void QtPlatform::SetRulerShape(const PointL (&)[4]) {
    rulerDue_ = true;
    if (ruler_ != nullptr) {
        ruler()->MoveAhead(program_->RulerWindow(), screen_.topLeft());
    }
}

void QtPlatform::SetFocus(FormId form, int controlId) {
    if (form == FormId::Dialog && dialog_ != nullptr && ControlOf(form, controlId) != nullptr) {
        ControlOf(form, controlId)->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* window = WidgetOf(form)) {
        window->setFocus(Qt::OtherFocusReason);
    }
}

QWidget* QtPlatform::ControlOf(FormId form, int controlId) const {
    return WidgetOf(form)->findChild<QWidget*>(QString::number(controlId));
}

void QtPlatform::Refresh(FormId form) {
    if (form == FormId::Ruler) {
        rulerDue_ = true;  // the mirror after the handler repaints, once
    } else if (QWidget* window = WidgetOf(form)) {
        window->update();
    }
}

void QtPlatform::Activate(FormId form) {
    program_->MirrorWindows();
    if (QWidget* window = WidgetOf(form)) {
        Unminimise(*window);
        window->raise();
        if (form == FormId::Ruler) {
            ruler()->TakeKeyboard();
        } else {
            window->activateWindow();
        }
    }
}

void QtPlatform::RunModal(FormId form) {
    program_->MirrorWindows();
    if (WidgetOf(form) == nullptr) {
        return;
    }
    QWidget* owner = QApplication::activeWindow();
    // The window is application-modal: until it is unloaded, and so discarded, the program's other windows take
    // no input.
    while (WidgetOf(form) != nullptr && !quitting_) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // While it is up nothing else takes input, so nothing could bring it back: minimised, it returns at once.
        if (QWidget* window = WidgetOf(form)) {
            Unminimise(*window);
        }
    }
    program_->MirrorWindows();
    // The window it came from is active again, as on Windows; an X window manager need not see to that.
    if (owner != nullptr && owner == ruler_.get() && owner->isVisible()) {
        ruler()->TakeKeyboard();
    } else if (owner != nullptr && owner == dialog_.get() && owner->isVisible()) {
        owner->activateWindow();
    }
}

void QtPlatform::Quit() {
    quitting_ = true;
    QCoreApplication::exit(0);
}

int QtPlatform::Run() {
    program_->MirrorWindows();
    return QApplication::exec();
}

void QtPlatform::Dispatch(const std::function<void()>& handler) {
    handler();
    program_->MirrorWindows();
}

// The ruler is made with the platform, and again when it opens after it was closed alone; the boxes each time
// they are loaded.
bool QtPlatform::MakeWindow(FormId form) {
    if (form == FormId::Ruler && ruler_ == nullptr) {
        ruler_.reset(new RulerWindow(*this));  // closed alone, and opened again
        rulerDue_ = true;
    } else if (form == FormId::Dialog) {
        dialog_.reset(new DialogWindow(*this));
    } else if (form == FormId::About) {
        about_.reset(new AboutWindow(*this));
    }
    return WidgetOf(form) != nullptr;
}

// A window's own event may be what unloads it: it is deleted once that event is over (DeleteLater).
void QtPlatform::DiscardWindow(FormId form) {
    LaterDeleted<QWidget>& window = WindowOf(form, ruler_, dialog_, about_);
    window->hide();
    window.reset();
}

// The window manager's frame comes around the inner area; the boxes keep their designed size.
void QtPlatform::PlaceWindow(FormId form, const ScreenRect& place) {
    if (form == FormId::Ruler) {
        rulerDue_ = true;  // the surface is the cover of the monitors, read with them; the window is the ruler's box
        return;
    }
    WidgetOf(form)->move(screen_.x() + ToPixelsX(place.left), screen_.y() + ToPixelsY(place.top));
}

void QtPlatform::SetWindowShown(FormId form, bool shown) {
    QWidget& window = *WidgetOf(form);
    if (shown && form == FormId::Ruler) {
        PresentRuler();
    }
    if (shown) {
        KeepOffTaskbar(window);
        Unminimise(window);
    }
    window.setVisible(shown);
    if (shown) {
        window.raise();
    }
}

void QtPlatform::SetWindowEnabled(FormId form, bool enabled) {
    WidgetOf(form)->setEnabled(enabled);
}

void QtPlatform::SetWindowCaption(FormId form, std::string_view caption) {
    WidgetOf(form)->setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void QtPlatform::SetControlText(FormId form, int controlId, std::string_view text) {
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QWidget* control = ControlOf(form, controlId);
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        field->setText(shown);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(shown);
        if (form == FormId::Dialog) {
            label->resize(QFontMetrics(label->font()).horizontalAdvance(shown), label->height());
        }
    }
}

void QtPlatform::SetControlChecked(FormId form, int controlId, bool checked) {
    static_cast<QAbstractButton*>(ControlOf(form, controlId))->setChecked(checked);
}

void QtPlatform::SetControlEnabled(FormId form, int controlId, bool enabled) {
    ControlOf(form, controlId)->setEnabled(enabled);
}

// Once after each handler, however often it laid the ruler out.
void QtPlatform::WindowsMirrored() {
    PresentRuler();
}

// The ruler window takes its box, shape and face. Before it is first shown as well: a window manager may keep the
// size a window was mapped with.
void QtPlatform::PresentRuler() {
    if (rulerDue_ && ruler_ != nullptr) {
        const WindowShape& shape = program_->RulerWindow();
        canvas_.Picture(shape, program_->MarkLines(), face_);
        ruler()->Present(shape, face_, screen_.topLeft());
    }
    rulerDue_ = false;
}

}  // namespace ortelo::qt
