// The ruler window: its box, shape and face as the core lays them out, pointer and keys turned into the core's
// events, the pointer shape the core asks for, and the capture that keeps a drag alive outside the shape.

#include <windowsx.h>

#include <utility>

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

// The window takes its box at its first Present, before it is first shown.
bool RulerWindow::Make() {
    window_.reset(CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kRulerClass, L"Form1", WS_POPUP, 0, 0, 1, 1,
                                  nullptr, nullptr, platform_.Instance(), this));
    return window_ != nullptr;
}

void RulerWindow::Discard() {
    window_.reset();
    shown_ = false;
}

void RulerWindow::Present(const WindowShape& shape, FacePicture& face) {
    HWND window = window_.get();
    const bool sameShape = shown_ && SameShape(shape, shape_);
    if (sameShape && SameFace(face, face_)) {
        if (shape.origin.x != shape_.origin.x || shape.origin.y != shape_.origin.y) {
            // The system copies the pixels along; what it cannot (a part that was off the screen) it has
            // painted, from the same face.
            SetWindowPos(window, nullptr, shape.origin.x, shape.origin.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            shape_.origin = shape.origin;
        }
        return;
    }
    if (!sameShape && !SetShape(shape)) {
        return;  // the window keeps the box, the shape and the face it has
    }
    // Nothing of the old pixels is kept: the whole window is painted anew just below, and copying them costs a
    // turning drag under Wine half its time.
    SetWindowPos(window, nullptr, shape.origin.x, shape.origin.y, shape.width, shape.height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    std::swap(face, face_);
    shape_ = shape;
    // Painted at once, as a drag's next move would otherwise come before the paint; a face the canvas could
    // not draw is drawn at the next Present.
    shown_ = platform_.Canvas().Draw(face_, shape.width, shape.height);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// After a successful SetWindowRgn the region is the system's; one it did not take goes with its holder.
bool RulerWindow::SetShape(const WindowShape& shape) {
    POINT points[4];
    for (int i = 0; i < 4; ++i) {
        points[i] = {shape.corners[i].x, shape.corners[i].y};
    }
    Region region(CreatePolygonRgn(points, 4, ALTERNATE));
    if (!region || SetWindowRgn(window_.get(), region.get(), FALSE) == 0) {
        return false;
    }
    region.release();
    return true;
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
            platform_.Canvas().Show(dc, paint.rcPaint);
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
    const POINT at = PointerOf(lParam);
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

// On the screen, from the primary monitor's top-left corner, as the core counts. While a drag moves the window,
// an input message may carry its point from where the window stood before the last move (Wine's virtual
// desktop maps the X server's points by the window's new place): the pointer's own position is the one a drag
// follows then. A message another program sends counts from the window as it stands.
POINT RulerWindow::PointerOf(LPARAM lParam) const {
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (platform_.program().Dragging() && !InSendMessage()) {
        GetCursorPos(&at);
    } else {
        ClientToScreen(window_.get(), &at);
    }
    return at;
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
