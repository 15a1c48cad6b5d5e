#include "backends/win32/win32_platform.h"

#include <algorithm>
#include <utility>

#include "app/program.h"
#include "backends/win32/dpi.h"
#include "backends/win32/late_libraries.h"
#include "backends/win32/monitors.h"
#include "backends/win32/text.h"
#include "backends/win32/window_support.h"
#include "core/module1.h"
#include "core/units.h"
#include "core/window_shape.h"
#include "dialog/form2_layout.h"
#include "resource_ids.h"

namespace ortelo::win32 {

namespace {

// What the user is told when the system will not make a window the program cannot run without.
constexpr char kClassesFailed[] = "Не удалось зарегистрировать окна программы.";
constexpr char kOwnerFailed[] = "Не удалось создать служебное окно программы.";
constexpr char kRulerFailed[] = "Не удалось создать окно линейки.";
constexpr char kDialogFailed[] = "Не удалось создать окно параметров линейки.";
constexpr char kAboutFailed[] = "Не удалось создать окно «О программе».";

RegisteredClass RegisterWindowClass(HINSTANCE instance,
                                    const wchar_t* name,
                                    WNDPROC procedure,
                                    HICON icon,
                                    UINT style,
                                    HBRUSH background,
                                    int extraBytes = 0) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.cbWndExtra = extraBytes;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    return RegisteredClass(windowClass);
}

}  // namespace

// Our own pictures; where one does not load, the system's stand in, so no window goes without an icon and the
// pointer never vanishes.
Win32Platform::Win32Platform(HINSTANCE instance) : instance_(instance) {
    icon_ = LoadIconW(instance, MAKEINTRESOURCEW(IDI_ORTELO));
    if (icon_ == nullptr) {
        icon_ = LoadIconW(nullptr, IDI_APPLICATION);
    }
    cursors_ = {LoadCursorW(nullptr, IDC_ARROW), LoadCursorW(instance, MAKEINTRESOURCEW(IDC_ROTATE)),
                LoadCursorW(nullptr, IDC_SIZENS), LoadCursorW(nullptr, IDC_SIZEWE)};
    if (cursors_[static_cast<std::size_t>(Cursor::Rotate)] == nullptr) {
        cursors_[static_cast<std::size_t>(Cursor::Rotate)] = cursors_[static_cast<std::size_t>(Cursor::Default)];
    }
}

// The windows go before the fonts they show and the classes they are made of (members end after this body).
// The program has ended before its platform: what the windows hear on their way out goes to the defaults.
Win32Platform::~Win32Platform() {
    program_ = nullptr;
    TrayDelete();
    for (HWND window : {about_, dialog_, ruler_, owner_}) {
        if (window != nullptr) {
            DestroyWindow(window);
        }
    }
}

bool Win32Platform::Attach(Program& program) {
    program_ = &program;
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    if (!RegisterClasses()) {
        return FailToStart(kClassesFailed);
    }
    if (!CreateMainWindows()) {
        return false;
    }
    ReadScreenScale(DpiOf(ruler_));
    return true;
}

// The ruler reaches the screen before anything else is made; the dialog's window, hidden at start, and the icon
// follow at once, before the next message is read: the mirror makes the dialog right behind the ruler's first
// showing. Without its dialog the program ends, as without its ruler.
bool Win32Platform::CompleteStart() {
    started_ = true;
    if (ruler_ != nullptr) {
        UpdateWindow(ruler_);
    }
    // The dialog's and the About box's controls are the common controls' own.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    late::InitCommonControlsEx(&controls);
    if (!CreateDialogWindow()) {
        if (dialog_ != nullptr) {
            DestroyWindow(dialog_);  // a dialog with a control missing is not kept
            dialog_ = nullptr;
        }
        EndWith(kDialogFailed);
        return false;
    }
    if (trayWanted_) {
        AddTrayIcon();
    }
    return true;
}

// The About box is made each time the core loads it. Without it the program ends, as it would not start without
// its other windows; the About box asked for again meanwhile is not tried again.
bool Win32Platform::MakeAbout() {
    if (CreateAboutWindow()) {
        return true;
    }
    if (about_ != nullptr) {
        DestroyWindow(about_);  // a box with a control missing is not shown
        about_ = nullptr;
    }
    EndWith(kAboutFailed);
    return false;
}

bool Win32Platform::RegisterClasses() {
    const auto buttonFace = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    // No class cursor on the ruler: it sets the pointer itself, by what lies under it.
    classes_ = {
        RegisterWindowClass(instance_, kRulerClass, WindowProc<&Win32Platform::ruler_, &Win32Platform::OnRulerMessage>,
                            icon_, CS_DBLCLKS, nullptr),
        // The dialog is the dialog manager's: it keeps the default button and moves the focus by the keyboard.
        RegisterWindowClass(instance_, kDialogClass,
                            WindowProc<&Win32Platform::dialog_, &Win32Platform::OnDialogMessage>, icon_, 0, buttonFace,
                            DLGWINDOWEXTRA),
        RegisterWindowClass(instance_, kAboutClass, WindowProc<&Win32Platform::about_, &Win32Platform::OnAboutMessage>,
                            icon_, 0, buttonFace),
        RegisterWindowClass(instance_, kOwnerClass, WindowProc<&Win32Platform::owner_, &Win32Platform::OnOwnerMessage>,
                            icon_, 0, nullptr),
    };
    return std::all_of(classes_.begin(), classes_.end(),
                       [](const RegisteredClass& windowClass) { return static_cast<bool>(windowClass); });
}

bool Win32Platform::CreateMainWindows() {
    owner_ =
        CreateWindowExW(WS_EX_TOOLWINDOW, kOwnerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance_, this);
    if (owner_ == nullptr) {
        return FailToStart(kOwnerFailed);
    }
    // The shell's announcement must also reach a program that runs with more rights than the shell.
    ChangeWindowMessageFilterEx(owner_, taskbarCreated_, MSGFLT_ALLOW, nullptr);
    ruler_ = MakeRulerWindow();
    if (ruler_ == nullptr) {
        return FailToStart(kRulerFailed);
    }
    return true;
}

// At start, and again when the ruler closed alone opens once more.
HWND Win32Platform::MakeRulerWindow() {
    return CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kRulerClass, L"Form1", WS_POPUP, 0, 0,
                           GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance_,
                           this);
}

// The program will not run: its windows answer as plain windows from now on, while the user reads why.
bool Win32Platform::FailToStart(const char* what) {
    program_ = nullptr;
    ShowFailure(what);
    return false;
}

// A window that the running program could not make: the user is told, and the program ends.
void Win32Platform::EndWith(const char* what) {
    ShowFailure(what);
    PostQuitMessage(kFailedExitCode);
}

// One box, whatever fails after the first failure; the program's windows wait for it.
void Win32Platform::ShowFailure(const char* what) {
    if (failed_) {
        return;
    }
    failed_ = true;
    MessageBoxW(nullptr, Widen(what).c_str(), Widen(kAppTitle).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_TOPMOST | MB_SETFOREGROUND);
}

void Win32Platform::ReadScreenScale(UINT dpi) {
    dpi_ = dpi;
    screenWidth_ = GetSystemMetrics(SM_CXSCREEN);
    screenHeight_ = GetSystemMetrics(SM_CYSCREEN);
    twipsPerPixelX_ = ToSingle(kTwipsPerInch / dpi_);
    twipsPerPixelY_ = twipsPerPixelX_;
    canvas_.SetScale(twipsPerPixelX_, twipsPerPixelY_, dpi_);
    screens_ = ReadMonitors(twipsPerPixelX_, twipsPerPixelY_, dpi_);
    if (screens_.monitors.empty()) {
        screens_ = Platform::Screens();
    }
    const WindowCover cover = CoverOf(screens_.bounds, twipsPerPixelX_, twipsPerPixelY_);
    origin_ = {cover.origin.x, cover.origin.y};
    coverageWidth_ = cover.width;
    coverageHeight_ = cover.height;
    canvas_.SetOrigin(origin_);
    // What the ruler window was given is in twips of the old pixel size: it is placed anew in the new ones.
    program_->mirror.ForgetPlace(FormId::Ruler);
}

// A window taken to another DPI gets fonts made for it, its controls laid out again from the design, and the
// design's client area at the new DPI, where the system suggests. The old fonts go once no control uses them.
void Win32Platform::Rescale(HWND window,
                            WindowFonts& fonts,
                            void (Win32Platform::*layOut)(),
                            DesignSize design,
                            UINT dpi,
                            const RECT& suggested) {
    const WindowFonts previous = std::exchange(fonts, WindowFonts(dpi));
    (this->*layOut)();
    SetWindowPos(window, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetClientSize(window, PixelsAtDpi(design.width, dpi), PixelsAtDpi(design.height, dpi));
}

HWND Win32Platform::WindowOf(FormId form) const {
    return ortelo::WindowOf(form, ruler_, dialog_, about_);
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
    return DecimalSeparatorOf(separator[0]);
}

FrameExtent Win32Platform::FrameOf(FormId form) {
    if (form == FormId::Ruler) {
        return {};  // a bare popup
    }
    RECT outer{0, 0, 0, 0};
    AdjustWindowRectEx(&outer, kBoxStyle, FALSE, kBoxExStyle);
    return {ToSingle((outer.right - outer.left) * static_cast<double>(twipsPerPixelX_)),
            ToSingle((outer.bottom - outer.top) * static_cast<double>(twipsPerPixelY_))};
}

void Win32Platform::SetTopmost(FormId form) {
    SetWindowPos(WindowOf(form), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Platform::SetRulerShape(const PointL (&corners)[4]) {
    const WindowShape shape = ShapeOnWindow(corners, {origin_.x, origin_.y});
    POINT points[4];
    for (int i = 0; i < 4; ++i) {
        points[i] = {shape.corners[i].x, shape.corners[i].y};
    }
    Region region(CreatePolygonRgn(points, 4, ALTERNATE));
    if (!region) {
        return;  // keep the shape the window has
    }
    if (SetWindowRgn(ruler_, region.get(), TRUE) == 0) {
        return;  // the system did not take it: it goes with its holder
    }
    region.release();  // the window's now
    // Only the part of the face inside the window can show: paint no more than that.
    shapeBounds_ = {std::clamp(shape.left, 0, coverageWidth_), std::clamp(shape.top, 0, coverageHeight_),
                    std::clamp(shape.right, 0, coverageWidth_), std::clamp(shape.bottom, 0, coverageHeight_)};
}

void Win32Platform::SetFocus(FormId form, int controlId) {
    ::SetFocus(GetDlgItem(WindowOf(form), controlId));
}

void Win32Platform::Refresh(FormId form) {
    RedrawWindow(WindowOf(form), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void Win32Platform::Activate(FormId form) {
    program_->MirrorWindows();
    HWND window = WindowOf(form);
    // A window manager may minimise a box that has no minimise button: activating it brings it back.
    if (IsIconic(window)) {
        ShowWindow(window, SW_RESTORE);
    }
    SetForegroundWindow(window);
}

void Win32Platform::Quit() {
    PostQuitMessage(0);
}

void Win32Platform::Dispatch(const std::function<void()>& handler) {
    handler();
    program_->MirrorWindows();
}

// The ruler is made at the start, which reads the scale from it; the dialog right behind its first showing; the
// About box each time it is loaded. After a failure the user has been told of, no window is tried again.
bool Win32Platform::MakeWindow(FormId form) {
    if (form == FormId::Ruler) {
        if (ruler_ == nullptr) {
            ruler_ = MakeRulerWindow();
        }
        return ruler_ != nullptr;
    }
    if (failed_) {
        return false;
    }
    return form == FormId::Dialog ? CompleteStart() : MakeAbout();
}

void Win32Platform::DiscardWindow(FormId form) {
    HWND& window = ortelo::WindowOf(form, ruler_, dialog_, about_);
    DestroyWindow(window);
    window = nullptr;
}

// The frame comes on top of the client area the core places.
void Win32Platform::PlaceWindow(FormId form, const ScreenRect& place) {
    HWND window = WindowOf(form);
    RECT outer{0, 0, ToPixels(place.width, twipsPerPixelX_), ToPixels(place.height, twipsPerPixelY_)};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    SetWindowPos(window, nullptr, ToPixels(place.left, twipsPerPixelX_), ToPixels(place.top, twipsPerPixelY_),
                 outer.right - outer.left, outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Platform::SetWindowShown(FormId form, bool shown) {
    HWND window = WindowOf(form);
    ShowWindow(window, !shown ? SW_HIDE : IsIconic(window) ? SW_RESTORE : SW_SHOW);
}

void Win32Platform::SetWindowEnabled(FormId form, bool enabled) {
    EnableWindow(WindowOf(form), enabled ? TRUE : FALSE);
}

void Win32Platform::SetWindowCaption(FormId form, std::string_view caption) {
    SetWindowTextW(WindowOf(form), Widen(caption).c_str());
}

int Win32Platform::Run() {
    program_->MirrorWindows();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (dialog_ != nullptr && !MayReach(message)) {
            continue;
        }
        if (dialog_ != nullptr && IsDialogMessageW(dialog_, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace ortelo::win32
