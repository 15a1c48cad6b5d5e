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

// The window's default button, which takes the focus when the box comes up, as a dialog's does; the window
// itself where it has none.
HWND DefaultButtonOf(HWND window) {
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0) {
            return child;
        }
    }
    return window;
}

}  // namespace

// Our own icon; where it does not load, the system's stands in, so no window goes without one.
Win32Platform::Win32Platform(HINSTANCE instance)
    : instance_(instance), tray_(*this), ruler_(*this), dialog_(*this), about_(*this) {
    icon_ = LoadIconW(instance, MAKEINTRESOURCEW(IDI_ORTELO));
    if (icon_ == nullptr) {
        icon_ = LoadIconW(nullptr, IDI_APPLICATION);
    }
}

// The windows then go with their objects, before the classes they are made of. The program has ended before
// its platform: what the windows hear on their way out goes to the defaults.
Win32Platform::~Win32Platform() {
    program_ = nullptr;
    tray_.Delete();
}

bool Win32Platform::Attach(Program& program) {
    program_ = &program;
    if (!RegisterClasses()) {
        return FailToStart(kClassesFailed);
    }
    if (!tray_.Make()) {
        return FailToStart(kOwnerFailed);
    }
    if (!ruler_.Make()) {
        return FailToStart(kRulerFailed);
    }
    ReadScreenScale(DpiOf(ruler_.Handle()));
    return true;
}

// The ruler reaches the screen before anything else is made; the dialog's window, hidden at start, and the icon
// follow at once, before the next message is read: the mirror makes the dialog right behind the ruler's first
// showing. Without its dialog the program ends, as without its ruler.
bool Win32Platform::CompleteStart() {
    if (ruler_.Handle() != nullptr) {
        UpdateWindow(ruler_.Handle());
    }
    // The dialog's and the About box's controls are the common controls' own.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    late::InitCommonControlsEx(&controls);
    if (!dialog_.Make(tray_.Handle())) {
        EndWith(kDialogFailed);
        return false;
    }
    tray_.Start();
    return true;
}

// The About box is made each time the core loads it. Without it the program ends, as it would not start without
// its other windows; the About box asked for again meanwhile is not tried again.
bool Win32Platform::MakeAbout() {
    if (about_.Make(dialog_.Handle() != nullptr ? dialog_.Handle() : tray_.Handle())) {
        return true;
    }
    EndWith(kAboutFailed);
    return false;
}

bool Win32Platform::RegisterClasses() {
    const auto buttonFace = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    // No class cursor on the ruler: it sets the pointer itself, by what lies under it.
    classes_ = {
        RegisterWindowClass(instance_, kRulerClass, WindowProc<RulerWindow>, icon_, CS_DBLCLKS, nullptr),
        // The dialog is the dialog manager's: it keeps the default button and moves the focus by the keyboard.
        RegisterWindowClass(instance_, kDialogClass, WindowProc<DialogWindow>, icon_, 0, buttonFace, DLGWINDOWEXTRA),
        RegisterWindowClass(instance_, kAboutClass, WindowProc<AboutWindow>, icon_, 0, buttonFace),
        RegisterWindowClass(instance_, kOwnerClass, WindowProc<NotificationIcon>, icon_, 0, nullptr),
    };
    return std::all_of(classes_.begin(), classes_.end(),
                       [](const RegisteredClass& windowClass) { return static_cast<bool>(windowClass); });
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
    if (MessageBoxW(nullptr, Widen(what).c_str(), Widen(kAppTitle).c_str(),
                    MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_TOPMOST | MB_SETFOREGROUND) <= 0) {
        // No box could be shown, as where there is no display at all (Wine then answers -1, not the documented
        // 0): the error stream, if any, says why.
        TellErrorStream(std::string(kAppTitle) + ": " + what + "\n");
    }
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
    // What the ruler window was given is in twips of the old pixel size: it is placed anew in the new ones, and
    // its face drawn again in them.
    program_->mirror.ForgetPlace(FormId::Ruler);
    ruler_.ForgetShown();
    rulerDue_ = true;
    paintDue_ = true;
}

// The face of the state as it is now: a scale typed but not applied shows when the window comes back.
void Win32Platform::UpdateRuler() {
    rulerDue_ = false;
    if (ruler_.Handle() == nullptr) {
        return;
    }
    const WindowShape& shape = program_->RulerWindow();
    if (paintDue_) {
        paintDue_ = false;
        program_->Paint();
    }
    canvas_.Picture(shape, program_->MarkLines(), nextFace_);
    ruler_.Present(shape, nextFace_);
}

void Win32Platform::WindowsMirrored() {
    if (rulerDue_) {
        UpdateRuler();
    }
}

HWND Win32Platform::WindowOf(FormId form) const {
    HWND ruler = ruler_.Handle();
    HWND dialog = dialog_.Handle();
    HWND about = about_.Handle();
    return ortelo::WindowOf(form, ruler, dialog, about);
}

int Win32Platform::ToPixels(Single twips, Single twipsPerPixel) {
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

void Win32Platform::SetRulerShape(const PointL (&)[4]) {
    rulerDue_ = true;
}

void Win32Platform::SetFocus(FormId form, int controlId) {
    ::SetFocus(GetDlgItem(WindowOf(form), controlId));
}

void Win32Platform::Refresh(FormId form) {
    if (form == FormId::Ruler) {
        rulerDue_ = true;
        paintDue_ = true;
        return;
    }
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
        return ruler_.Handle() != nullptr || ruler_.Make();
    }
    if (failed_) {
        return false;
    }
    return form == FormId::Dialog ? CompleteStart() : MakeAbout();
}

void Win32Platform::DiscardWindow(FormId form) {
    switch (form) {
        case FormId::Ruler:
            ruler_.Discard();
            break;
        case FormId::Dialog:
            dialog_.Discard();
            break;
        case FormId::About:
            about_.Discard();
            break;
    }
}

// The frame comes on top of the client area the core places. The ruler's is the surface it draws on, of which
// its window shows the ruler's box, as the core's layout makes it.
void Win32Platform::PlaceWindow(FormId form, const ScreenRect& place) {
    if (form == FormId::Ruler) {
        rulerDue_ = true;
        return;
    }
    HWND window = WindowOf(form);
    RECT outer{0, 0, ToPixelsX(place.width), ToPixelsY(place.height)};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    SetWindowPos(window, nullptr, ToPixelsX(place.left), ToPixelsY(place.top), outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The ruler comes back with the face of the state as it is then, in its box.
void Win32Platform::SetWindowShown(FormId form, bool shown) {
    if (form == FormId::Ruler && shown) {
        ruler_.ForgetShown();
        paintDue_ = true;
        UpdateRuler();
    }
    HWND window = WindowOf(form);
    ShowWindow(window, !shown ? SW_HIDE : IsIconic(window) ? SW_RESTORE : SW_SHOW);
}

void Win32Platform::SetWindowEnabled(FormId form, bool enabled) {
    EnableWindow(WindowOf(form), enabled ? TRUE : FALSE);
}

void Win32Platform::SetWindowCaption(FormId form, std::string_view caption) {
    SetWindowTextW(WindowOf(form), Widen(caption).c_str());
}

void Win32Platform::SetControlText(FormId form, int controlId, std::string_view text) {
    if (form == FormId::Dialog) {
        dialog_.SetControlText(controlId, text);
    } else {
        SetWindowTextW(GetDlgItem(WindowOf(form), controlId), Widen(text).c_str());
    }
}

// Checking a radio button walks its whole group, so one whose state is right is left alone.
void Win32Platform::SetControlChecked(FormId form, int controlId, bool checked) {
    HWND parent = WindowOf(form);
    if ((IsDlgButtonChecked(parent, controlId) == BST_CHECKED) != checked) {
        CheckDlgButton(parent, controlId, checked ? BST_CHECKED : BST_UNCHECKED);
    }
}

void Win32Platform::SetControlEnabled(FormId form, int controlId, bool enabled) {
    EnableWindow(GetDlgItem(WindowOf(form), controlId), enabled ? TRUE : FALSE);
}

void Win32Platform::RunModal(FormId form) {
    program_->MirrorWindows();
    HWND modal = WindowOf(form);
    if (modal == nullptr) {
        return;
    }
    // While it is up the program's other windows take no input.
    for (HWND other : {ruler_.Handle(), dialog_.Handle(), about_.Handle()}) {
        if (other != nullptr && other != modal) {
            EnableWindow(other, FALSE);
        }
    }
    ::SetFocus(DefaultButtonOf(modal));
    MSG message;
    while (WindowOf(form) != nullptr && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(WindowOf(form), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));  // leave it for the outer loop
    }
    for (HWND other : {ruler_.Handle(), dialog_.Handle(), about_.Handle()}) {
        if (other != nullptr) {
            EnableWindow(other, TRUE);
        }
    }
    program_->MirrorWindows();
}

int Win32Platform::Run() {
    program_->MirrorWindows();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (dialog_.TakesMessage(message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace ortelo::win32
