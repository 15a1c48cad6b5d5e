#include "backends/win32/win32_platform.h"

#include <algorithm>
#include <cstdint>

#include "app/program.h"
#include "backends/win32/monitors.h"
#include "backends/win32/text.h"
#include "backends/win32/window_support.h"
#include "core/units.h"
#include "dialog/form2_layout.h"
#include "resource_ids.h"

namespace ortelo::win32 {

namespace {

constexpr int kOutlineReach = 2;  // pixels a 2-pixel outline can stand beyond the shape's corners

// The DPI of the window's monitor, where the system can tell it per window; else the system's.
UINT DpiOf(HWND window) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow != nullptr && window != nullptr) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi != 0) {
            return dpi;
        }
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

void RegisterWindowClass(HINSTANCE instance,
                         const wchar_t* name,
                         WNDPROC procedure,
                         HICON icon,
                         UINT style,
                         HBRUSH background) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

}  // namespace

Win32Platform::Win32Platform(HINSTANCE instance) : instance_(instance) {
    icon_ = LoadIconW(instance, MAKEINTRESOURCEW(IDI_ORTELO));
    rotateCursor_ = LoadCursorW(instance, MAKEINTRESOURCEW(IDC_ROTATE));
    const auto buttonFace = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    // No class cursor on the ruler: it sets the pointer itself, by what lies under it.
    RegisterWindowClass(instance, kRulerClass, WindowProc<&Win32Platform::ruler_, &Win32Platform::OnRulerMessage>,
                        icon_, CS_DBLCLKS, nullptr);
    RegisterWindowClass(instance, kDialogClass, WindowProc<&Win32Platform::dialog_, &Win32Platform::OnDialogMessage>,
                        icon_, 0, buttonFace);
    RegisterWindowClass(instance, kAboutClass, WindowProc<&Win32Platform::about_, &Win32Platform::OnAboutMessage>,
                        icon_, 0, buttonFace);
    RegisterWindowClass(instance, kOwnerClass, WindowProc<&Win32Platform::owner_, &Win32Platform::OnOwnerMessage>,
                        icon_, 0, nullptr);
}

Win32Platform::~Win32Platform() {
    TrayDelete();
    for (HWND window : {about_, dialog_, ruler_, owner_}) {
        if (window != nullptr) {
            DestroyWindow(window);
        }
    }
    for (HFONT font : {dialogFont_, buttonFont_, titleFont_, linkFont_}) {
        if (font != nullptr) {
            DeleteObject(font);
        }
    }
}

void Win32Platform::Attach(Program& program) {
    program_ = &program;
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    owner_ =
        CreateWindowExW(WS_EX_TOOLWINDOW, kOwnerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance_, this);
    ruler_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kRulerClass, L"Form1", WS_POPUP, 0, 0,
                             GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance_,
                             this);
    ReadScreenScale();
    dialogFont_ = MakeFont(800, dpi_, FW_NORMAL, false, DEFAULT_CHARSET, L"MS Shell Dlg");
    buttonFont_ = MakeFont(825, dpi_, FW_BOLD, false, RUSSIAN_CHARSET, L"MS Sans Serif");
    titleFont_ = MakeFont(975, dpi_, FW_BOLD, false, RUSSIAN_CHARSET, L"MS Sans Serif");
    linkFont_ = MakeFont(825, dpi_, FW_NORMAL, true, RUSSIAN_CHARSET, L"MS Sans Serif");
    CreateDialogWindow();
}

void Win32Platform::ReadScreenScale() {
    dpi_ = DpiOf(ruler_);
    screenWidth_ = GetSystemMetrics(SM_CXSCREEN);
    screenHeight_ = GetSystemMetrics(SM_CYSCREEN);
    twipsPerPixelX_ = ToSingle(kTwipsPerInch / dpi_);
    twipsPerPixelY_ = twipsPerPixelX_;
    canvas_.SetScale(twipsPerPixelX_, twipsPerPixelY_, dpi_);
    screens_ = ReadMonitors(twipsPerPixelX_, twipsPerPixelY_, dpi_);
    if (screens_.monitors.empty()) {
        screens_ = Platform::Screens();
    }
    // As the core's window state becomes the window's place, so that the two always agree.
    origin_ = {ToPixels(screens_.bounds.left, twipsPerPixelX_), ToPixels(screens_.bounds.top, twipsPerPixelY_)};
    coverageWidth_ = ToPixels(screens_.bounds.width, twipsPerPixelX_);
    coverageHeight_ = ToPixels(screens_.bounds.height, twipsPerPixelY_);
    canvas_.SetOrigin(origin_);
}

HWND Win32Platform::WindowOf(FormId form) const {
    switch (form) {
        case FormId::Ruler:
            return ruler_;
        case FormId::Dialog:
            return dialog_;
        default:
            return about_;
    }
}

int Win32Platform::ToPixels(Single twips, Single twipsPerPixel) const {
    return ToLong(twips / static_cast<double>(twipsPerPixel));
}

Single Win32Platform::ScreenWidth() {
    return ToSingle(screenWidth_ * static_cast<double>(twipsPerPixelX_));
}

Single Win32Platform::ScreenHeight() {
    return ToSingle(screenHeight_ * static_cast<double>(twipsPerPixelY_));
}

char Win32Platform::DecimalSeparator() {
    wchar_t separator[4] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
    return separator[0] > 0 && separator[0] < 128 ? static_cast<char>(separator[0]) : '.';
}

void Win32Platform::SetTopmost(FormId form) {
    SetWindowPos(WindowOf(form), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Platform::SetRulerShape(const PointL (&corners)[4]) {
    // From the primary monitor's top-left to the window's, which lies left of and above it or on it; a corner
    // far off in a huge ruler stays far off instead of wrapping round.
    const auto toWindow = [](Long value, LONG origin) {
        return static_cast<Long>(std::clamp<long long>(static_cast<long long>(value) - origin, INT32_MIN, INT32_MAX));
    };
    POINT points[4];
    for (int i = 0; i < 4; ++i) {
        points[i] = {toWindow(corners[i].x, origin_.x), toWindow(corners[i].y, origin_.y)};
    }
    Long left = points[0].x;
    Long top = points[0].y;
    Long right = left;
    Long bottom = top;
    for (const POINT& point : points) {
        left = std::min(left, static_cast<Long>(point.x));
        top = std::min(top, static_cast<Long>(point.y));
        right = std::max(right, static_cast<Long>(point.x));
        bottom = std::max(bottom, static_cast<Long>(point.y));
    }
    HRGN region = CreatePolygonRgn(points, 4, ALTERNATE);
    if (region == nullptr) {
        return;  // keep the shape the window has
    }
    if (SetWindowRgn(ruler_, region, TRUE) == 0) {
        DeleteObject(region);  // the system did not take it
        return;
    }
    // Only the part of the face inside the window can show: paint no more than that.
    shapeBounds_ = {
        std::clamp(left - kOutlineReach, 0, coverageWidth_), std::clamp(top - kOutlineReach, 0, coverageHeight_),
        std::clamp(right + kOutlineReach, 0, coverageWidth_), std::clamp(bottom + kOutlineReach, 0, coverageHeight_)};
}

void Win32Platform::SetFocus(FormId form, int controlId) {
    ::SetFocus(GetDlgItem(WindowOf(form), controlId));
}

void Win32Platform::Refresh(FormId form) {
    RedrawWindow(WindowOf(form), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void Win32Platform::Activate(FormId form) {
    Sync();
    SetForegroundWindow(WindowOf(form));
}

void Win32Platform::Quit() {
    PostQuitMessage(0);
}

void Win32Platform::Dispatch(const std::function<void()>& handler) {
    handler();
    Sync();
}

// The core's size of a window is its client area, as designed; the frame comes on top of it. Only what
// changed since the last mirror is passed on: this runs at every pointer move.
void Win32Platform::SyncWindow(HWND window, const WindowState& state, WindowState& mirrored) {
    const bool placed = state.left == mirrored.left && state.top == mirrored.top && state.width == mirrored.width &&
                        state.height == mirrored.height;
    if (!placed) {
        RECT outer{0, 0, ToPixels(state.width, twipsPerPixelX_), ToPixels(state.height, twipsPerPixelY_)};
        AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
        SetWindowPos(window, nullptr, ToPixels(state.left, twipsPerPixelX_), ToPixels(state.top, twipsPerPixelY_),
                     outer.right - outer.left, outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (state.enabled != mirrored.enabled) {
        EnableWindow(window, state.enabled ? TRUE : FALSE);
    }
    if (state.visible != mirrored.visible) {
        ShowWindow(window, state.visible ? SW_SHOW : SW_HIDE);
    }
    mirrored = state;
}

void Win32Platform::SyncText(HWND parent, int controlId, const std::string& text) {
    std::string& mirrored = mirroredTexts_[controlId];
    if (mirrored != text) {
        mirrored = text;
        SetDlgItemTextW(parent, controlId, Widen(text).c_str());
    }
}

// Brings every native window in line with the core's state; a window the core unloaded is destroyed.
void Win32Platform::Sync() {
    syncing_ = true;
    Form3& ruler = program_->form3;
    if (!ruler.window.loaded && ruler_ != nullptr) {
        DestroyWindow(ruler_);
        ruler_ = nullptr;
    } else if (ruler_ != nullptr) {
        SyncWindow(ruler_, ruler.window, rulerMirror_);
    }
    if (!program_->form2.window.loaded && dialog_ != nullptr) {
        DestroyWindow(dialog_);
        dialog_ = nullptr;
    } else if (dialog_ != nullptr) {
        SyncDialog();
    }
    const WindowState& about = program_->form7.window;
    if (about.loaded && about_ == nullptr) {
        CreateAboutWindow();
        aboutMirror_ = kNothingMirrored;
    } else if (!about.loaded && about_ != nullptr) {
        DestroyWindow(about_);
        about_ = nullptr;
    }
    if (about_ != nullptr) {
        SyncWindow(about_, about, aboutMirror_);
    }
    syncing_ = false;
}

int Win32Platform::Run() {
    Sync();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (dialog_ != nullptr && IsDialogMessageW(dialog_, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace ortelo::win32
