#pragma once
// The real backend: the ruler window, the dialog and its controls, the notification icon. Native messages
// become calls of the core's handlers; after each, the core's window and control state is mirrored into the
// native windows.

#include <windows.h>

#include <functional>
#include <map>
#include <string>

#include "platform/platform.h"
#include "platform/win32/gdi_canvas.h"

namespace ortelo {
class Program;
}

namespace ortelo::win32 {

class Win32Platform : public Platform {
public:
    explicit Win32Platform(HINSTANCE instance);
    ~Win32Platform();
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    // Creates the native windows, hidden, for the program that is about to start.
    void Attach(Program& program);
    int Run();

    Single ScreenWidth() override;
    Single ScreenHeight() override;
    Single TwipsPerPixelX() override { return twipsPerPixelX_; }
    Single TwipsPerPixelY() override { return twipsPerPixelY_; }
    char DecimalSeparator() override;
    std::string CommandLineArgument() override;
    void SetTopmost(FormId form) override;
    void SetRulerShape(const PointL (&corners)[4]) override;
    Canvas& RulerCanvas() override { return canvas_; }
    void SetFocus(FormId form, int controlId) override;
    void Refresh(FormId form) override;
    void TrayAdd(std::string_view tip) override;
    void TrayDelete() override;
    void Quit() override;

    // Runs a core handler, then brings the native windows in line with what it changed.
    void Dispatch(const std::function<void()>& handler);

private:
    static LRESULT CALLBACK RulerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT OnRulerMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnDialogMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void ReadScreenScale();
    void CreateDialogControls();
    void Sync();
    void SyncWindow(HWND window, const WindowState& state, bool& wasVisible);
    void SyncText(int controlId, const std::string& text);
    int ToPixels(Single twips, Single twipsPerPixel) const;
    HWND WindowOf(FormId form) const { return form == FormId::Ruler ? ruler_ : dialog_; }

    HINSTANCE instance_;
    Program* program_ = nullptr;
    HWND owner_ = nullptr;  // hidden: keeps the dialog off the taskbar and receives the icon's messages
    HWND ruler_ = nullptr;
    HWND dialog_ = nullptr;
    HICON icon_ = nullptr;
    HFONT dialogFont_ = nullptr;
    HFONT buttonFont_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    Single twipsPerPixelX_ = 15;
    Single twipsPerPixelY_ = 15;
    GdiCanvas canvas_;
    RECT shapeBounds_{};
    bool syncing_ = false;
    bool rulerShown_ = false;
    bool dialogShown_ = false;
    bool trayAdded_ = false;
    std::wstring trayTip_;
    UINT taskbarCreated_ = 0;
    std::map<int, std::wstring> mirroredTexts_;
};

}  // namespace ortelo::win32
