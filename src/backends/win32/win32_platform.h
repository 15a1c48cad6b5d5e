#pragma once
// The real backend: the ruler window, the dialog and its controls, the notification icon. Native messages
// become calls of the core's handlers; after each, the core's mirror hands on what changed in its window and
// control state, and the native windows take it.

#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "backends/win32/gdi_canvas.h"
#include "backends/win32/handles.h"
#include "backends/win32/window_fonts.h"
#include "backends/win32/window_support.h"
#include "core/platform.h"
#include "ruler/form3.h"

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
    void TrayAdd(std::string_view tip) override;
    void TrayDelete() override;
    void Quit() override;

    // Runs a core handler, then brings the native windows in line with what it changed.
    void Dispatch(const std::function<void()>& handler);

  private:
    // One window procedure per window: it finds this object and hands the message to the window's handler.
    template <HWND Win32Platform::*Window, LRESULT (Win32Platform::*Handler)(UINT, WPARAM, LPARAM)>
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
        Win32Platform* self = SelfOf<Win32Platform>(window, message, lParam);
        if (self == nullptr || self->program_ == nullptr || self->*Window != window) {
            return DefWindowProcW(window, message, wParam, lParam);
        }
        return (self->*Handler)(message, wParam, lParam);
    }
    static LRESULT CALLBACK
    FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self) noexcept;
    LRESULT OnRulerMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnDialogMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnDialogCommand(int controlId, int code, HWND control);
    LRESULT OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnAboutMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPointer(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKey(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnFieldChar(int controlId, WPARAM& character);
    bool MayReach(const MSG& message);
    bool MayLeaveField(HWND next);
    void ShowApplyAsDefault();
    static POINT PointerNow();
    void ShowRulerCursor(POINT at, bool always);
    bool CreateAboutWindow();
    void LayOutAbout();
    void AddTrayIcon();
    std::wstring ModulePath() const;

    bool RegisterClasses();
    bool CreateMainWindows();
    HWND MakeRulerWindow();
    bool CreateDialogWindow();
    void LayOutDialog();
    bool CompleteStart();
    bool MakeAbout();
    bool FailToStart(const char* what);
    void EndWith(const char* what);
    void ShowFailure(const char* what);
    // The ruler's DPI, the pixel size and the screen's size in pixels.
    void ReadScreenScale(UINT dpi);
    struct DesignSize {
        Long width;
        Long height;
    };
    void Rescale(HWND window,
                 WindowFonts& fonts,
                 void (Win32Platform::*layOut)(),
                 DesignSize design,
                 UINT dpi,
                 const RECT& suggested);
    int ToPixels(Single twips, Single twipsPerPixel) const;
    HWND WindowOf(FormId form) const;

    HINSTANCE instance_;
    Program* program_ = nullptr;
    HWND owner_ = nullptr;  // hidden: keeps the dialog off the taskbar and receives the icon's messages
    HWND ruler_ = nullptr;
    HWND dialog_ = nullptr;
    HWND about_ = nullptr;
    HWND dialogFocus_ = nullptr;        // the dialog's control that had the focus when it was last deactivated
    std::array<HCURSOR, 4> cursors_{};  // by Cursor
    Cursor shownCursor_ = Cursor::Default;
    HICON icon_ = nullptr;
    std::array<RegisteredClass, 4> classes_;
    WindowFonts dialogFonts_;
    WindowFonts aboutFonts_;
    bool failed_ = false;  // the user has been told that a window could not be made
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    Single twipsPerPixelX_ = 15;
    Single twipsPerPixelY_ = 15;
    int screenWidth_ = 0;  // pixels, read with the scale: a pointer move asks for them several times
    int screenHeight_ = 0;
    VirtualScreen screens_;  // read with the scale, and again when the monitors change
    // The ruler window's top-left corner and size in pixels: it covers every monitor, and the core counts from
    // the primary's top-left corner.
    POINT origin_{};
    int coverageWidth_ = 0;
    int coverageHeight_ = 0;
    GdiCanvas canvas_;
    RECT shapeBounds_{};
    bool started_ = false;     // the ruler has been painted once, and the dialog and the icon made after it
    bool trayWanted_ = false;  // between TrayAdd and TrayDelete
    bool trayAdded_ = false;   // the shell holds the icon
    std::wstring trayTip_;
    UINT taskbarCreated_ = 0;
};

}  // namespace ortelo::win32
