// The ruler window: its face drawn afresh at each paint, pointer and keys turned into the core's events, the
// pointer shape the core asks for, and the capture that keeps a drag alive outside the shape.

#include <windowsx.h>

#include "app/program.h"
#include "backends/win32/dpi.h"
#include "backends/win32/win32_platform.h"
#include "backends/win32/window_support.h"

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

}  // namespace

LRESULT Win32Platform::OnRulerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the paint fills the background itself, off screen
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(ruler_, &paint);
            // The face of the state as it is now, not the last one drawn: a scale typed but not applied shows
            // when the window comes back. The handler changes no control, so nothing needs mirroring after it.
            program_->Paint();
            canvas_.Paint(dc, shapeBounds_, program_->MarkLines());
            EndPaint(ruler_, &paint);
            return 0;
        }
        case WM_SETCURSOR:
            // The pointer comes in from another window, which may have set its own shape: set ours anew.
            if (LOWORD(lParam) == HTCLIENT) {
                ShowRulerCursor(PointerNow(), true);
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
            Dispatch([this] { program_->CloseRequested(FormId::Ruler); });
            return 0;
        case WM_DPICHANGED:
        case WM_DISPLAYCHANGE:
            ReadScreenScale(message == WM_DPICHANGED ? HIWORD(wParam) : DpiOf(ruler_));
            Dispatch([this] { program_->ScreenChanged(); });
            return 0;
        default:
            break;
    }
    return DefWindowProcW(ruler_, message, wParam, lParam);
}

LRESULT Win32Platform::OnPointer(UINT message, WPARAM wParam, LPARAM lParam) {
    Program& program = *program_;
    // The window covers every monitor from the top-left of their box; the core counts from the primary's.
    const Single x = ToSingle((GET_X_LPARAM(lParam) + origin_.x) * static_cast<double>(twipsPerPixelX_));
    const Single y = ToSingle((GET_Y_LPARAM(lParam) + origin_.y) * static_cast<double>(twipsPerPixelY_));
    // Shift and Ctrl come with the message; only Alt must be asked for.
    const Integer shift =
        static_cast<Integer>(((wParam & MK_SHIFT) != 0 ? kShiftMask : 0) |
                             ((wParam & MK_CONTROL) != 0 ? kCtrlMask : 0) | (GetKeyState(VK_MENU) < 0 ? kAltMask : 0));
    Dispatch([&] {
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
    if (ruler_ == nullptr) {
        return 0;  // the ruler was closed from its menu
    }
    const bool captured = program_->Dragging();
    if (captured && GetCapture() != ruler_) {
        SetCapture(ruler_);
    } else if (!captured && GetCapture() == ruler_) {
        ReleaseCapture();
    }
    if (message == WM_LBUTTONDOWN || message == WM_MBUTTONDOWN) {
        ::SetFocus(ruler_);  // the keys act on the ruler that was last clicked
    }
    // In screen pixels, as the pointer position is asked for elsewhere: from the primary's top-left corner.
    ShowRulerCursor({GET_X_LPARAM(lParam) + origin_.x, GET_Y_LPARAM(lParam) + origin_.y}, false);
    return 0;
}

LRESULT Win32Platform::OnKey(UINT message, WPARAM wParam, LPARAM lParam) {
    const Integer keyCode = KeyCodeOf(wParam);
    const Integer shift = ModifiersNow();
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
        Dispatch([&] { program_->KeyDown(keyCode, shift); });
    } else {
        Dispatch([&] { program_->KeyUp(keyCode, shift); });
    }
    if (ruler_ != nullptr) {
        ShowRulerCursor(PointerNow(), false);  // R may have switched the mode's pointer
    }
    // Alt+F4 and the other system keys keep their usual meaning.
    if (ruler_ != nullptr && (message == WM_SYSKEYDOWN || message == WM_SYSKEYUP)) {
        return DefWindowProcW(ruler_, message, wParam, lParam);
    }
    return 0;
}

POINT Win32Platform::PointerNow() {
    POINT at{};
    GetCursorPos(&at);
    return at;
}

// The shape the core asks for at that screen point; set only when it differs from the one last set, since a
// drag asks at every move and each setting costs the platform a round trip.
void Win32Platform::ShowRulerCursor(POINT at, bool always) {
    const Cursor shape = program_->CursorAt(ToSingle(at.x * static_cast<double>(twipsPerPixelX_)),
                                            ToSingle(at.y * static_cast<double>(twipsPerPixelY_)));
    if (always || shape != shownCursor_) {
        shownCursor_ = shape;
        SetCursor(cursors_[static_cast<std::size_t>(shape)]);
    }
}

}  // namespace ortelo::win32
