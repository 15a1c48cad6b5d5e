/*
 * Runs the program on three Win32 windows: a hidden owner that carries the tray icon, the ruler,
 * and the parameters dialog. The constructor registers the window classes, Attach creates the
 * windows, and Run pumps their messages. The static window procedures find the platform object and
 * pass messages on to its handlers, which call the forms through Dispatch. Dispatch ends with
 * Sync, which copies the forms' state back to the windows; syncing_ and mirroredTexts_ keep that
 * copy from being taken for the user's typing.
 */
#include "platform/win32/win32_platform.h"

#include <shellapi.h>

#include <algorithm>

#include "dialog/form2_layout.h"
#include "platform/win32/text.h"
#include "resource_ids.h"
#include "ruler/program.h"

namespace ortelo::win32 {

namespace {

constexpr wchar_t kRulerClass[] = L"OrteloRuler";
constexpr wchar_t kDialogClass[] = L"OrteloParams";
constexpr wchar_t kOwnerClass[] = L"OrteloOwner";
// The icon is identified by this number together with owner_, so TrayAdd and TrayDelete must use
// the same pair.
constexpr UINT kTrayId = 101;
// The icon's notifications come on a message of their own, so no real press on the ruler is taken for one.
constexpr UINT kTrayMessage = WM_APP + 1;
constexpr int kOutlineReach = 2;  // pixels a 2-pixel outline can stand beyond the shape's corners

// The DPI of the window's monitor, where the system can tell it per window; else the system's.
UINT DpiOf(HWND window) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    // Looked up at run time, so the program still starts on a Windows whose user32 lacks the
    // function. The static keeps the answer, found or null, after the first call.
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

// Finds the object behind a window. WM_NCCREATE carries the pointer given as the last argument of
// CreateWindowExW, and it is stored with the window for later messages. A message that arrives
// before WM_NCCREATE gets null, which the window procedures must expect.
template <typename Self>
Self* SelfOf(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Self*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        return self;
    }
    return reinterpret_cast<Self*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace

Win32Platform::Win32Platform(HINSTANCE instance) : instance_(instance) {
    icon_ = LoadIconW(instance, MAKEINTRESOURCEW(IDI_ORTELO));
    WNDCLASSEXW ruler{};
    ruler.cbSize = sizeof ruler;
    // Without this style the system sends a second plain press instead of a double-click message.
    ruler.style = CS_DBLCLKS;
    ruler.lpfnWndProc = RulerProc;
    ruler.hInstance = instance;
    ruler.hIcon = icon_;
    ruler.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    ruler.lpszClassName = kRulerClass;
    RegisterClassExW(&ruler);

    WNDCLASSEXW dialog{};
    dialog.cbSize = sizeof dialog;
    dialog.lpfnWndProc = DialogProc;
    dialog.hInstance = instance;
    dialog.hIcon = icon_;
    dialog.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour is given as its index plus one, because zero would mean no background brush.
    dialog.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    dialog.lpszClassName = kDialogClass;
    RegisterClassExW(&dialog);

    WNDCLASSEXW owner{};
    owner.cbSize = sizeof owner;
    owner.lpfnWndProc = OwnerProc;
    owner.hInstance = instance;
    owner.lpszClassName = kOwnerClass;
    RegisterClassExW(&owner);
}

Win32Platform::~Win32Platform() {
    // Comes first, while owner_, by which the shell knows the icon, still exists.
    TrayDelete();
    // The dialog goes before owner_: destroying an owner also destroys the windows it owns, and
    // dialog_ would be left holding a dead handle.
    for (HWND window : {dialog_, ruler_, owner_}) {
        if (window != nullptr) {
            DestroyWindow(window);
        }
    }
    // The controls use these fonts, so they are deleted only after the windows are gone.
    for (HFONT font : {dialogFont_, buttonFont_}) {
        if (font != nullptr) {
            DeleteObject(font);
        }
    }
}

// Creates the windows in an order that matters: owner_ before the dialog it owns, and the ruler
// before the scale that is read from it. The program must outlive the use of this object, which
// keeps only a pointer to it.
void Win32Platform::Attach(Program& program) {
    program_ = &program;
    // The shell broadcasts this registered message when it creates the taskbar; OnOwnerMessage
    // then puts the icon back.
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    // A top-level popup rather than a message-only window, because broadcasts do not reach
    // message-only windows. It is not shown.
    owner_ = CreateWindowExW(WS_EX_TOOLWINDOW, kOwnerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance_,
                             this);
    ruler_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kRulerClass, L"Form1", WS_POPUP, 0, 0,
                             GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                             instance_, this);
    // Needs ruler_ for its DPI, and must come before the dialog, whose pixel measures are computed
    // from this scale.
    ReadScreenScale();
    dialog_ = CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kDialogClass,
                              Widen(kForm2Caption).c_str(), WS_POPUP | WS_CAPTION, 0, 0,
                              ToPixels(kForm2Width, twipsPerPixelX_), ToPixels(kForm2Height, twipsPerPixelY_),
                              owner_, nullptr, instance_, this);
    CreateDialogControls();
}

void Win32Platform::ReadScreenScale() {
    dpi_ = DpiOf(ruler_);
    // There are 1440 twips to an inch: 96 DPI gives 15 twips per pixel, 144 DPI gives 10.
    twipsPerPixelX_ = ToSingle(1440.0 / dpi_);
    twipsPerPixelY_ = twipsPerPixelX_;
    canvas_.SetScale(twipsPerPixelX_, twipsPerPixelY_, dpi_);
}

// Creates the dialog's controls from kForm2Layout. Table order becomes tab order, so moving a row
// changes how Tab walks the dialog. Needs dialog_ and the scale, and takes both fonts at the DPI
// known at this moment.
void Win32Platform::CreateDialogControls() {
    // A negative height asks for the character height without internal leading. 8 points at 96 DPI
    // is 8 * 96 / 72, rounded to 11 pixels.
    dialogFont_ = CreateFontW(-MulDiv(8, static_cast<int>(dpi_), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                              DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              DEFAULT_PITCH | FF_SWISS, L"MS Shell Dlg");
    // 8.25 points, written in hundredths to stay in whole numbers: 825 * 96 / 7200 = 11 pixels at
    // 96 DPI.
    buttonFont_ = CreateFontW(-MulDiv(825, static_cast<int>(dpi_), 7200), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                              RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    // Labels are measured with the font they will be drawn in, so the measured width fits the
    // caption.
    HDC measure = GetDC(dialog_);
    const HGDIOBJ oldFont = SelectObject(measure, dialogFont_);
    int previousParent = -1;
    for (const ControlLayout& control : kForm2Layout) {
        Long left = control.left;
        Long top = control.top;
        // Every control is a direct child of the dialog, so a place relative to a frame needs the
        // frame's own place added. The length field is at 1500 + 1380 = 2880 twips, or 192 pixels
        // at 15 twips per pixel. One level is enough because the frames have no parent, and
        // kNoParent matches no id.
        for (const ControlLayout& frame : kForm2Layout) {
            if (frame.id == control.parent) {
                left += frame.left;
                top += frame.top;
            }
        }
        const std::wstring caption = Widen(control.caption);
        int width = ToPixels(control.width, twipsPerPixelX_);
        const int height = ToPixels(control.height, twipsPerPixelY_);
        const wchar_t* windowClass = L"BUTTON";
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD exStyle = 0;
        switch (control.kind) {
            case ControlKind::Frame:
                style |= BS_GROUPBOX;
                break;
            case ControlKind::Label: {
                windowClass = L"STATIC";
                SIZE size{};
                GetTextExtentPoint32W(measure, caption.c_str(), static_cast<int>(caption.size()), &size);
                // Replaces the zero width that the table gives to labels.
                width = size.cx;
                break;
            }
            case ControlKind::TextBox:
                windowClass = L"EDIT";
                style |= WS_TABSTOP | ES_AUTOHSCROLL | WS_GROUP;
                exStyle = WS_EX_CLIENTEDGE;
                break;
            case ControlKind::Option:
                // Only the first option of a run starts a group. Arrow keys and the automatic
                // unchecking stay within a group, so the six units and the two modes do not clear
                // each other.
                style |= WS_TABSTOP | BS_AUTORADIOBUTTON | (control.parent != previousParent ? WS_GROUP : 0);
                break;
            case ControlKind::Button:
                style |= WS_TABSTOP | WS_GROUP | (control.id == kCommand2 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
                break;
        }
        // Any other kind of control ends the run, so the next option starts a new group.
        previousParent = control.kind == ControlKind::Option ? control.parent : -1;
        // For a child window the menu argument is its control id, which GetDlgItem and WM_COMMAND
        // use later.
        HWND child = CreateWindowExW(exStyle, windowClass, caption.c_str(), style, ToPixels(left, twipsPerPixelX_),
                                     ToPixels(top, twipsPerPixelY_), width, height, dialog_,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance_, nullptr);
        SendMessageW(child, WM_SETFONT,
                     reinterpret_cast<WPARAM>(control.kind == ControlKind::Button ? buttonFont_ : dialogFont_), FALSE);
        if (control.id == kText2) {
            // Limits what the user types; text set by the program is not cut by it.
            SendMessageW(child, EM_LIMITTEXT, kText2MaxLength, 0);
        }
    }
    SelectObject(measure, oldFont);
    ReleaseDC(dialog_, measure);
}

int Win32Platform::ToPixels(Single twips, Single twipsPerPixel) const {
    return ToLong(twips / static_cast<double>(twipsPerPixel));
}

// Measures the primary monitor only: 1920 pixels at 15 twips per pixel are 28800 twips.
Single Win32Platform::ScreenWidth() {
    return ToSingle(GetSystemMetrics(SM_CXSCREEN) * static_cast<double>(twipsPerPixelX_));
}

Single Win32Platform::ScreenHeight() {
    return ToSingle(GetSystemMetrics(SM_CYSCREEN) * static_cast<double>(twipsPerPixelY_));
}

char Win32Platform::DecimalSeparator() {
    wchar_t separator[4] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
    // Falls back to a point when the call fails, which leaves the buffer zeroed, or when the
    // separator is not ASCII and would not fit one char.
    return separator[0] > 0 && separator[0] < 128 ? static_cast<char>(separator[0]) : '.';
}

// Returns everything behind the program's own path as one text, so "C:\My Tools\A.EXE" 45.5 gives
// 45.5. MnuFileNew_Click starts a new ruler with a line of this shape. Without an argument the
// result is empty.
std::string Win32Platform::CommandLineArgument() {
    const wchar_t* rest = GetCommandLineW();
    // A quoted path may contain blanks, so it ends at the closing quote; an unquoted one ends at
    // the first blank or tab.
    if (*rest == L'"') {
        ++rest;
        while (*rest != L'\0' && *rest != L'"') {
            ++rest;
        }
        if (*rest == L'"') {
            ++rest;
        }
    } else {
        while (*rest != L'\0' && *rest != L' ' && *rest != L'\t') {
            ++rest;
        }
    }
    while (*rest == L' ' || *rest == L'\t') {
        ++rest;
    }
    return Narrow(rest);
}

void Win32Platform::SetTopmost(FormId form) {
    SetWindowPos(WindowOf(form), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Cuts the ruler window to the quadrilateral of the four corners and records the rectangle
// WM_PAINT has to fill. The corners are in pixels from the window's top left and must follow the
// outline in order, or the polygon crosses itself. On failure both the old shape and the old
// bounds stay.
void Win32Platform::SetRulerShape(const PointL (&corners)[4]) {
    POINT points[4];
    Long left = corners[0].x;
    Long top = corners[0].y;
    Long right = left;
    Long bottom = top;
    for (int i = 0; i < 4; ++i) {
        points[i] = {corners[i].x, corners[i].y};
        left = std::min(left, corners[i].x);
        top = std::min(top, corners[i].y);
        right = std::max(right, corners[i].x);
        bottom = std::max(bottom, corners[i].y);
    }
    HRGN region = CreatePolygonRgn(points, 4, ALTERNATE);
    if (region == nullptr) {
        return;  // keep the shape the window has
    }
    // After success the system owns the region, and it must be neither used nor deleted here.
    if (SetWindowRgn(ruler_, region, TRUE) == 0) {
        DeleteObject(region);  // the system did not take it
        return;
    }
    // Only the part of the face inside the window can show: paint no more than that.
    const Long screenRight = GetSystemMetrics(SM_CXSCREEN);
    const Long screenBottom = GetSystemMetrics(SM_CYSCREEN);
    // On a screen 1920 pixels wide, corners from -30 to 1919 give bounds from 0 to 1920: the reach
    // widens them to -32 and 1921, then the clamp cuts them back.
    shapeBounds_ = {std::clamp(left - kOutlineReach, 0, screenRight), std::clamp(top - kOutlineReach, 0, screenBottom),
                    std::clamp(right + kOutlineReach, 0, screenRight),
                    std::clamp(bottom + kOutlineReach, 0, screenBottom)};
}

// This method hides the Win32 function of the same name, hence the leading :: in the call.
void Win32Platform::SetFocus(FormId form, int controlId) {
    ::SetFocus(GetDlgItem(WindowOf(form), controlId));
}

// RDW_UPDATENOW paints before the call returns instead of leaving WM_PAINT to the message loop.
void Win32Platform::Refresh(FormId form) {
    RedrawWindow(WindowOf(form), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void Win32Platform::TrayAdd(std::string_view tip) {
    // Kept so that OnOwnerMessage can add the same icon again.
    trayTip_ = Widen(tip);
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = owner_;
    data.uID = kTrayId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kTrayMessage;
    // LR_SHARED leaves the icon to the system, so nothing here destroys it.
    data.hIcon = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(IDI_ORTELO), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    // Copies at most one character less than the buffer holds; copy adds no terminator, and the
    // zeroed structure supplies it.
    trayTip_.copy(data.szTip, std::min<std::size_t>(trayTip_.size(), std::size(data.szTip) - 1));
    trayAdded_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
}

// May be called repeatedly: Form_Unload and the destructor both do, and trayAdded_ turns the later
// call into nothing.
void Win32Platform::TrayDelete() {
    if (!trayAdded_) {
        return;
    }
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = owner_;
    data.uID = kTrayId;
    Shell_NotifyIconW(NIM_DELETE, &data);
    trayAdded_ = false;
}

// Posts the message that ends the loop in Run, with 0 as its exit code.
void Win32Platform::Quit() {
    PostQuitMessage(0);
}

// The way from a window message into the forms. A handler called without it would leave its
// changes to the forms unseen until the next Sync.
void Win32Platform::Dispatch(const std::function<void()>& handler) {
    handler();
    Sync();
}

// Brings one window in line with its form's state, touching only what differs. Place and size come
// before visibility, so a window appears where it belongs.
void Win32Platform::SyncWindow(HWND window, const WindowState& state, bool& wasVisible) {
    const int left = ToPixels(state.left, twipsPerPixelX_);
    const int top = ToPixels(state.top, twipsPerPixelY_);
    const int width = ToPixels(state.width, twipsPerPixelX_);
    const int height = ToPixels(state.height, twipsPerPixelY_);
    RECT now{};
    GetWindowRect(window, &now);
    if (now.left != left || now.top != top || now.right - now.left != width || now.bottom - now.top != height) {
        // SWP_NOZORDER keeps the topmost order that SetTopmost has set.
        SetWindowPos(window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if ((IsWindowEnabled(window) != FALSE) != state.enabled) {
        EnableWindow(window, state.enabled ? TRUE : FALSE);
    }
    // SW_SHOW also activates the window, so it is called only on a change; repeating it at each
    // Sync would pull the focus over.
    if (wasVisible != state.visible) {
        ShowWindow(window, state.visible ? SW_SHOW : SW_HIDE);
        wasVisible = state.visible;
    }
}

// Writes a text only when it differs from what the control is known to hold, since rewriting a
// field would move the user's caret. If "1,5" is typed, the mirror holds "1,5" while Text1_Change
// has made it "1.5", so the corrected text is written back.
void Win32Platform::SyncText(int controlId, const std::string& text) {
    std::wstring& mirrored = mirroredTexts_[controlId];
    if (Narrow(mirrored) != text) {
        mirrored = Widen(text);
        SetDlgItemTextW(dialog_, controlId, mirrored.c_str());
    }
}

void Win32Platform::Sync() {
    // SetDlgItemTextW on an edit field sends EN_CHANGE before it returns. With the flag up,
    // OnDialogMessage does not take that for typing and does not start another Dispatch.
    syncing_ = true;
    Form3& ruler = program_->form3;
    Form2& dialog = program_->form2;
    if (!ruler.window.loaded && ruler_ != nullptr) {
        DestroyWindow(ruler_);
        // Cleared so that later calls skip the window instead of using a dead handle.
        ruler_ = nullptr;
    } else if (ruler_ != nullptr) {
        SyncWindow(ruler_, ruler.window, rulerShown_);
    }
    if (!dialog.window.loaded && dialog_ != nullptr) {
        DestroyWindow(dialog_);
        dialog_ = nullptr;
    } else if (dialog_ != nullptr) {
        SyncWindow(dialog_, dialog.window, dialogShown_);
        for (int i = 0; i < 5; ++i) {
            SyncText(kText1 + i, dialog.Text1[static_cast<std::size_t>(i)].Text());
            SyncText(kLabel2 + i, dialog.Label2[static_cast<std::size_t>(i)].caption);
            EnableWindow(GetDlgItem(dialog_, kText1 + i), dialog.Text1[static_cast<std::size_t>(i)].enabled);
        }
        SyncText(kText2, dialog.Text2.Text());
        for (int i = 0; i < 6; ++i) {
            CheckDlgButton(dialog_, kOption1 + i, dialog.Option1[static_cast<std::size_t>(i)].value ? BST_CHECKED : 0);
        }
        for (int i = 0; i < 2; ++i) {
            CheckDlgButton(dialog_, kOption2 + i, dialog.Option2[static_cast<std::size_t>(i)].value ? BST_CHECKED : 0);
        }
    }
    syncing_ = false;
}

int Win32Platform::Run() {
    // Both forms must be loaded by now, because Sync destroys the window of a form that is not,
    // and only Attach creates one.
    Sync();
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 for an error; either ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Gives the dialog its Tab, arrow, Enter and Esc keys. A message it has processed is
        // already dispatched and must not be dispatched again.
        if (dialog_ != nullptr && IsDialogMessageW(dialog_, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

// An exception must not pass through the system's own calls into this procedure; noexcept ends the
// program instead.
LRESULT CALLBACK Win32Platform::RulerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    Win32Platform* self = SelfOf<Win32Platform>(window, message, lParam);
    // While CreateWindowExW is still running, ruler_ is not yet set, so the messages of creation
    // get the default treatment.
    if (self == nullptr || self->program_ == nullptr || self->ruler_ != window) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->OnRulerMessage(message, wParam, lParam);
}

LRESULT CALLBACK Win32Platform::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    Win32Platform* self = SelfOf<Win32Platform>(window, message, lParam);
    if (self == nullptr || self->program_ == nullptr || self->dialog_ != window) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->OnDialogMessage(message, wParam, lParam);
}

LRESULT CALLBACK Win32Platform::OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    Win32Platform* self = SelfOf<Win32Platform>(window, message, lParam);
    // Needs no check of program_, because OnOwnerMessage does not use it.
    if (self == nullptr || self->owner_ != window) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->OnOwnerMessage(message, wParam, lParam);
}

LRESULT Win32Platform::OnRulerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the paint fills the background itself, off screen
        case WM_PAINT: {
            PAINTSTRUCT paint;
            // BeginPaint also marks the window as valid; without it WM_PAINT would keep coming.
            HDC dc = BeginPaint(ruler_, &paint);
            canvas_.Paint(dc, shapeBounds_, program_->form3.Line1);
            EndPaint(ruler_, &paint);
            return 0;
        }
        case WM_CLOSE:
            // Returning 0 keeps the default handling from destroying the window. Sync does that
            // once the form is no longer loaded, and clears the handle too.
            Dispatch([this] { program_->Unload(FormId::Ruler); });
            return 0;
        case WM_DPICHANGED:
        case WM_DISPLAYCHANGE:
            // The new scale comes first, because the Sync at the end of Dispatch converts with it.
            ReadScreenScale();
            Dispatch([this] { program_->form3.Form_ScreenChanged(); });
            return 0;
        default:
            return DefWindowProcW(ruler_, message, wParam, lParam);
    }
}

LRESULT Win32Platform::OnDialogMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    Form2& dialog = program_->form2;
    switch (message) {
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            const int code = HIWORD(wParam);
            if (code == EN_CHANGE && !syncing_) {
                wchar_t text[256];
                GetDlgItemTextW(dialog_, id, text, 256);
                // Recorded before the handler runs, so that Sync finds the control up to date and
                // rewrites it only if the handler changed the text.
                mirroredTexts_[id] = text;
                TextBox& field = id == kText2 ? dialog.Text2 : dialog.Text1[static_cast<std::size_t>(id - kText1)];
                Dispatch([&field, &text] { field.SetText(Narrow(text)); });
            } else if (code == BN_CLICKED && (id == kCommand2 || id == IDOK)) {
                // IsDialogMessageW sends Enter as IDOK and Esc as IDCANCEL, both with a zero code,
                // which equals BN_CLICKED. So Enter can apply, and Esc does what the OK button
                // does: it applies and hides.
                Dispatch([&dialog] { dialog.Command2_Click(); });
            } else if (code == BN_CLICKED && (id == kCommand1 || id == IDCANCEL)) {
                Dispatch([&dialog] { dialog.Command1_Click(); });
            } else if (code == BN_CLICKED && id >= kOption1 && id < kOption1 + 6 && !syncing_) {
                const std::size_t index = static_cast<std::size_t>(id - kOption1);
                // A click on the option already selected changes nothing, so the unit is not
                // computed and the ruler not redrawn.
                if (!dialog.Option1[index].value) {
                    Dispatch([&dialog, index] {
                        // Clearing all six first keeps exactly one selected, which Sync then
                        // shows.
                        for (OptionButton& option : dialog.Option1) {
                            option.value = false;
                        }
                        dialog.Option1[index].value = true;
                        dialog.Option1_Click(static_cast<int>(index));
                    });
                }
            }
            return 0;
        }
        case WM_CLOSE:
            Dispatch([this] { program_->Unload(FormId::Dialog); });
            return 0;
        default:
            return DefWindowProcW(dialog_, message, wParam, lParam);
    }
}

LRESULT Win32Platform::OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Without an icon before the restart there is nothing to restore, and the message takes the
    // default path.
    if (message == taskbarCreated_ && trayAdded_) {
        // A restarted shell has forgotten the icon; without it a hidden ruler could not be reached again.
        trayAdded_ = false;
        TrayAdd(Narrow(trayTip_));
        return 0;
    }
    return DefWindowProcW(owner_, message, wParam, lParam);
}

}  // namespace ortelo::win32
