#pragma once
// The real backend: the ruler window, the dialog and its controls, the About box, the notification icon, each
// an object of its own that this one composes. Native messages become calls of the core's handlers; after
// each, the core's mirror hands on what changed in its window and control state, and the native windows take
// it.

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "backends/win32/about_window.h"
#include "backends/win32/dialog_window.h"
#include "backends/win32/gdi_canvas.h"
#include "backends/win32/handles.h"
#include "backends/win32/notification_icon.h"
#include "backends/win32/ruler_window.h"
#include "core/face_picture.h"
#include "core/platform.h"

namespace ortelo {
class Program;
}

namespace ortelo::win32 {

// The exit code of a program that could not make a window it needs; the user has been told what failed.
constexpr int kFailedExitCode = 1;

class Win32Platform : public Platform {
  public:
    explicit Win32Platform(HINSTANCE instance);
    ~Win32Platform();
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    // Registers the window classes and creates the native windows, hidden, for the program that is about to
    // start. False when the system would not: the user has been told what failed, and the program cannot run.
    bool Attach(Program& program);
    // The message loop; its exit code is kFailedExitCode when a window the program opens later could not be made.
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
    // No larger than the monitors' surface: in Wine's desktop a window larger than the desktop stops following
    // its moves after a few of them (a moving drag of such a ruler froze at its third move).
    PixelSize LargestMovedWindow() override {
        return {ToPixelsX(screens_.bounds.width), ToPixelsY(screens_.bounds.height)};
    }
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
    void RunModal(FormId form) override;
    void ShowWarning(std::string_view text, std::string_view title) override;
    std::string AppFolder() override;
    std::string ExeName() override;
    Version AppVersion() override;
    std::string UpperCase(std::string_view text) override;
    bool FileExists(const std::string& path) override;
    void StartSelf(const std::string& argument) override;
    bool TrayAvailable() override { return true; }
    void TrayAdd(std::string_view tip) override { tray_.Add(tip); }
    void TrayDelete() override { tray_.Delete(); }
    void Quit() override;
    void WindowsMirrored() override;

    // Runs a core handler, then brings the native windows in line with what it changed.
    void Dispatch(const std::function<void()>& handler);

    // What the windows share. Running: the program has started and not ended, and hears the windows' events.
    Program& program() { return *program_; }
    bool Running() const { return program_ != nullptr; }
    HINSTANCE Instance() const { return instance_; }
    HICON Icon() const { return icon_; }
    UINT Dpi() const { return dpi_; }
    int ToPixelsX(Single twips) const { return ToPixels(twips, twipsPerPixelX_); }
    int ToPixelsY(Single twips) const { return ToPixels(twips, twipsPerPixelY_); }
    Single ToTwipsX(double pixels) const { return ToSingle(pixels * static_cast<double>(twipsPerPixelX_)); }
    Single ToTwipsY(double pixels) const { return ToSingle(pixels * static_cast<double>(twipsPerPixelY_)); }
    GdiCanvas& Canvas() { return canvas_; }
    // The ruler's DPI, the pixel size and the screen's size in pixels.
    void ReadScreenScale(UINT dpi);

  private:
    bool RegisterClasses();
    bool CompleteStart();
    bool MakeAbout();
    bool FailToStart(const char* what);
    void EndWith(const char* what);
    void ShowFailure(const char* what);
    static int ToPixels(Single twips, Single twipsPerPixel);
    HWND WindowOf(FormId form) const;
    std::wstring ModulePath() const;
    void UpdateRuler();

    HINSTANCE instance_;
    Program* program_ = nullptr;
    HICON icon_ = nullptr;
    // The windows go before the classes they are made of.
    std::array<RegisteredClass, 4> classes_;
    bool failed_ = false;  // the user has been told that a window could not be made
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    Single twipsPerPixelX_ = 15;
    Single twipsPerPixelY_ = 15;
    int screenWidth_ = 0;  // pixels, read with the scale: a pointer move asks for them several times
    int screenHeight_ = 0;
    VirtualScreen screens_;  // read with the scale, and again when the monitors change
    // The window takes the core's layout when its pass is over, in one step.
    bool rulerDue_ = false;
    // A paint the system would ask for with no layout before it (a refresh, the window shown, a new pixel size):
    // the face is recorded from the state as it is then. A layout records it itself.
    bool paintDue_ = false;
    FacePicture nextFace_;  // the storage of the face to come, traded with the one shown
    GdiCanvas canvas_;
    // Made in this order, they go in the opposite one: each owned window before its owner.
    NotificationIcon tray_;
    RulerWindow ruler_;
    DialogWindow dialog_;
    AboutWindow about_;
};

}  // namespace ortelo::win32
