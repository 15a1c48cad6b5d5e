#pragma once
// The native Linux backend on Qt Widgets: the ruler window, the dialog and its controls, the About box, the
// notification icon. Native events become calls of the core's handlers; after each, the core's mirror hands
// on what changed in its window and control state, and the widgets take it.

#include <cstdint>

#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

#include "backends/qt/qt_canvas.h"
#include "core/forms.h"
#include "core/platform.h"

class QSystemTrayIcon;
class QWidget;

namespace ortelo {
class Program;
}

namespace ortelo::qt {

class RulerWindow;
class DialogWindow;
class AboutWindow;

// The dialog and the About box: a title bar with no buttons in it, off the taskbar, kept on top.
constexpr Qt::WindowFlags kBoxFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;

// The windows and the icon have no parent to hold them: the platform does. The event of a window or of the icon
// may be what discards it, and it must outlive that event, so its holder hands it to deleteLater rather than
// deleting it; what is left when the platform goes is deleted there, after the program.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};
template <typename Object>
using LaterDeleted = std::unique_ptr<Object, DeleteLater>;

class QtPlatform : public Platform {
  public:
    // The program's arguments after its name, as the application object left them.
    explicit QtPlatform(QStringList arguments);
    ~QtPlatform();
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // Creates the windows, hidden, for the program that is about to start.
    void Attach(Program& program);
    int Run();

    Single ScreenWidth() override;
    Single ScreenHeight() override;
    Single TwipsPerPixelX() override { return twipsPerPixelX_; }
    Single TwipsPerPixelY() override { return twipsPerPixelY_; }
    VirtualScreen Screens() override { return screens_; }
    char DecimalSeparator() override;
    std::string CommandLineArgument() override;
    FrameExtent FrameOf(FormId form) override;
    void SetTopmost(FormId form) override;
    void SetRulerShape(const PointL (&corners)[4]) override;
    // X sizes windows in 16 bits, and moves a window of any of them whole.
    PixelSize LargestMovedWindow() override { return {INT16_MAX, INT16_MAX}; }
    Canvas& RulerCanvas() override { return canvas_; }
    void SetFocus(FormId form, int controlId) override;
    void Refresh(FormId form) override;
    int PopupMenu(FormId owner, const Menu& menu) override;
    void Activate(FormId form) override;
    bool MakeWindow(FormId form) override;
    void DiscardWindow(FormId form) override;
    void PlaceWindow(FormId form, const ScreenRect& place) override;
    void SetWindowShown(FormId form, bool shown) override;
    void SetWindowEnabled(FormId form, bool enabled) override;
    void SetWindowCaption(FormId form, std::string_view caption) override;
    void SetControlText(FormId form, int controlId, std::string_view text) override;
    void SetControlChecked(FormId form, int controlId, bool checked) override;
    void SetControlEnabled(FormId form, int controlId, bool enabled) override;
    void WindowsMirrored() override;
    void RunModal(FormId form) override;
    void ShowWarning(std::string_view text, std::string_view title) override;
    std::string AppFolder() override;
    std::string ExeName() override;
    Version AppVersion() override;
    std::string UpperCase(std::string_view text) override;
    bool FileExists(const std::string& path) override;
    void StartSelf(const std::string& argument) override;
    bool TrayAvailable() override;
    void TrayAdd(std::string_view tip) override;
    void TrayDelete() override;
    void Quit() override;

    // Runs a core handler, then brings the widgets in line with what it changed.
    void Dispatch(const std::function<void()>& handler);

    Program& program() { return *program_; }
    Single ToTwipsX(double pixels) const { return ToSingle(pixels * twipsPerPixelX_); }
    Single ToTwipsY(double pixels) const { return ToSingle(pixels * twipsPerPixelY_); }
    // A point of the screen in pixels from the primary monitor's top-left corner, which the core counts from.
    QPoint FromScreen(QPoint global) const { return global - screen_.topLeft(); }
    int ToPixelsX(double twips) const;
    int ToPixelsY(double twips) const;
    const QCursor& RotateCursor() const { return rotateCursor_; }
    const QIcon& Icon() const { return icon_; }
    // The fonts the windows were designed with, at their sizes in points, in the system's UI face.
    QFont UiFont(double points, bool bold = false, bool underline = false) const;
    // A box as designed: the program's icon, the UI face at that size, the design's inner size in twips.
    void DesignBox(QWidget& box, double points, Long width, Long height) const;
    const QtCanvas& canvas() const { return canvas_; }
    // The monitors, their sizes or the pixel size changed.
    void ReadScreenScale();

    // The windows, for the tests that look at them.
    RulerWindow* ruler() const;
    DialogWindow* dialog() const;
    AboutWindow* about() const;

  private:
    QWidget* WidgetOf(FormId form) const;
    // The control of that identifier of the form's design table.
    QWidget* ControlOf(FormId form, int controlId) const;
    // The program's own file as the core names it: its folder, "\", the base name in capitals, ".EXE".
    std::string OwnFileAsNamed();
    void PresentRuler();
    // Tells the core when the notification area the icon is in goes away.
    void WatchTrayHost();

    QStringList arguments_;
    QString ownPath_;  // this program's file, resolved once at the start
    Program* program_ = nullptr;
    LaterDeleted<QWidget> ruler_;   // a RulerWindow
    LaterDeleted<QWidget> dialog_;  // a DialogWindow
    LaterDeleted<QWidget> about_;   // an AboutWindow
    LaterDeleted<QSystemTrayIcon> tray_;
    bool trayMissingSaid_ = false;
    QIcon icon_;
    QCursor rotateCursor_;
    QString uiFamily_;
    Single twipsPerPixelX_ = 15;
    Single twipsPerPixelY_ = 15;
    QRect screen_;           // the primary screen, in pixels
    VirtualScreen screens_;  // read with the scale, and again when the monitors change
    QtCanvas canvas_;
    FacePicture face_;  // the next face, drawn from the record when the ruler window takes it
    bool rulerDue_ = false;
    bool quitting_ = false;
};

}  // namespace ortelo::qt
