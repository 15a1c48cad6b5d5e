// The ruler window: its face drawn afresh at each paint, pointer and keys turned into the core's events, the
// pointer shape the core asks for, and the capture that keeps a drag alive outside the shape.

#include <windowsx.h>

#include "app/program.h"
#include "backends/win32/dpi.h"
#include "backends/win32/win32_platform.h"
#include "backends/win32/window_support.h"
#include "resource_ids.h"

namespace ortelo::win32 {

namespace {

Integer ButtonsHeld(WPARAM keys) {
    return static_cast<Integer>(((keys & MK_LBUTTON) != 0 ? kLeftButton : 0) |
                                ((keys & MK_RBUTTON) != 0 ? kRightButton : 0) |
                                ((keys & MK_MBUTTON) != 0 ? kMiddleButton : 0));
}

// The keys the ruler's handlers look at, in their own codes; every other key reaches them as its virtual key.
Integer KeyCodeOf(WPARAM virtualKey) {
    switch (virtualKey) {
        case VK_RETURN:
            return kKeyEnter;
        case VK_SHIFT:
            return kKeyShift;
        case VK_LEFT:
            return kKeyLeft;
        case VK_UP:
            return kKeyUp;
        case VK_RIGHT:
            return kKeyRight;
        case VK_DOWN:
            return kKeyDown;
        case 'R':
            return kKeyR;
        default:
            return static_cast<Integer>(virtualKey);
    }
}

POINT PointerNow() {
    POINT at{};
    GetCursorPos(&at);
    return at;
}

}  // namespace

// Our own pointer for turning; where it does not load, the system's arrow stands in, so the pointer never
// vanishes.
RulerWindow::RulerWindow(Win32Platform& platform) : platform_(platform) {
    cursors_ = {LoadCursorW(nullptr, IDC_ARROW), LoadCursorW(platform.Instance(), MAKEINTRESOURCEW(IDC_ROTATE)),
                LoadCursorW(nullptr, IDC_SIZENS), LoadCursorW(nullptr, IDC_SIZEWE)};
    if (cursors_[static_cast<std::size_t>(Cursor::Rotate)] == nullptr) {
        cursors_[static_cast<std::size_t>(Cursor::Rotate)] = cursors_[static_cast<std::size_t>(Cursor::Default)];
    }
}

bool RulerWindow::Make() {
    window_.reset(CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kRulerClass, L"Form1", WS_POPUP, 0, 0,
                                  GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                                  platform_.Instance(), this));
    return window_ != nullptr;
}

LRESULT RulerWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = window_.get();
    Program& program = platform_.program();
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the paint fills the background itself, off screen
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            // The face of the state as it is now, not the last one drawn: a scale typed but not applied shows
            // when the window comes back. The handler changes no control, so nothing needs mirroring after it.
            program.Paint();
            platform_.PaintRuler(dc);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_SETCURSOR:
            // The pointer comes in from another window, which may have set its own shape: set ours anew.
            if (LOWORD(lParam) == HTCLIENT) {
                ShowCursor(PointerNow(), true);
                return TRUE;
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
        case WM_MOUSEMOVE:
            return OnPointer(message, wParam, lParam);
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            return OnKey(message, wParam, lParam);
        case WM_CLOSE:
            platform_.Dispatch([&program] { program.CloseRequested(FormId::Ruler); });
            return 0;
        case WM_DPICHANGED:
        case WM_DISPLAYCHANGE:
            platform_.ReadScreenScale(message == WM_DPICHANGED ? HIWORD(wParam) : DpiOf(window));
            platform_.Dispatch([&program] { program.ScreenChanged(); });
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT RulerWindow::OnPointer(UINT message, WPARAM wParam, LPARAM lParam) {
    Program& program = platform_.program();
    // The window covers every monitor from the top-left of their box; the core counts from the primary's.
    const POINT at = platform_.FromRulerWindow({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    const Single x = platform_.ToTwipsX(at.x);
    const Single y = platform_.ToTwipsY(at.y);
    // Shift and Ctrl come with the message; only Alt must be asked for.
    const Integer shift =
        static_cast<Integer>(((wParam & MK_SHIFT) != 0 ? kShiftMask : 0) |
                             ((wParam & MK_CONTROL) != 0 ? kCtrlMask : 0) | (GetKeyState(VK_MENU) < 0 ? kAltMask : 0));
    platform_.Dispatch([&] {
        switch (message) {
            case WM_LBUTTONDOWN:
                program.PointerDown(kLeftButton, shift, x, y);
                break;
            case WM_RBUTTONDOWN:
            case WM_RBUTTONDBLCLK:
                program.PointerDown(kRightButton, shift, x, y);
                break;
            case WM_MBUTTONDOWN:
            case WM_MBUTTONDBLCLK:
                program.PointerDown(kMiddleButton, shift, x, y);
                break;
            case WM_LBUTTONUP:
                program.PointerUp(kLeftButton, shift, x, y);
                break;
            case WM_RBUTTONUP:
                program.PointerUp(kRightButton, shift, x, y);
                break;
            case WM_MBUTTONUP:
                program.PointerUp(kMiddleButton, shift, x, y);
                break;
            case WM_LBUTTONDBLCLK:
                program.PointerDoubleClick(x, y);
                break;
            default:
                program.PointerMove(ButtonsHeld(wParam), shift, x, y);
                break;
        }
    });
    HWND window = window_.get();
    if (window == nullptr) {
        return 0;  // the ruler was closed from its menu
    }
    const bool captured = program.Dragging();
    if (captured && GetCapture() != window) {
        SetCapture(window);
    } else if (!captured && GetCapture() == window) {
        ReleaseCapture();
    }
    if (message == WM_LBUTTONDOWN || message == WM_MBUTTONDOWN) {
        ::SetFocus(window);  // the keys act on the ruler that was last clicked
    }
    // In screen pixels, as the pointer position is asked for elsewhere: from the primary's top-left corner.
    ShowCursor(at, false);
    return 0;
}

LRESULT RulerWindow::OnKey(UINT message, WPARAM wParam, LPARAM lParam) {
    Program& program = platform_.program();
    const Integer keyCode = KeyCodeOf(wParam);
    const Integer shift = ModifiersNow();
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
        platform_.Dispatch([&] { program.KeyDown(keyCode, shift); });
    } else {
        platform_.Dispatch([&] { program.KeyUp(keyCode, shift); });
    }
    HWND window = window_.get();
    if (window != nullptr) {
        ShowCursor(PointerNow(), false);  // R may have switched the mode's pointer
    }
    // Alt+F4 and the other system keys keep their usual meaning.
    if (window != nullptr && (message == WM_SYSKEYDOWN || message == WM_SYSKEYUP)) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return 0;
}

// The shape the core asks for at that screen point; set only when it differs from the one last set, since a
// drag asks at every move and each setting costs the platform a round trip.
void RulerWindow::ShowCursor(POINT at, bool always) {
    const Cursor shape = platform_.program().CursorAt(platform_.ToTwipsX(at.x), platform_.ToTwipsY(at.y));
    if (always || shape != shownCursor_) {
        shownCursor_ = shape;
        SetCursor(cursors_[static_cast<std::size_t>(shape)]);
    }
}

}  // namespace ortelo::win32
