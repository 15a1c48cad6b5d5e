// moved_floor: the limit a moving drag can reach under Wine: a popup of the ruler's bounding box, cut to the
// ruler's shape and painted with its exact face once, which a left drag then only moves: no new shape and no
// paint per move, the window system alone carries the picture along (--class OrteloMovedFloor).
//
//   moved_floor [--set ID=TEXT]... [--labels PATH]     the dialog's fields as typed, then applied, before the
//                                                      first face; the count of its labels into that file

#include <windows.h>

#include "drawn_face.h"

namespace ortelo::bench {
namespace {

constexpr wchar_t kClass[] = L"OrteloMovedFloor";

struct MovedFloor {
    explicit MovedFloor(const std::vector<std::pair<int, std::wstring>>& fields)
        : face(fields), drawn(face.Snapshot()), place{drawn.box.left, drawn.box.top} {}

    DrawnFace face;
    FaceSnapshot drawn;
    POINT place;
    POINT pressed{};
    POINT pressedPlace{};
    bool dragging = false;
};

MovedFloor* floor = nullptr;

// Where the pointer is now: a message's own place on the window is stale once the window has moved under it.
POINT PointerOnScreen() {
    POINT at{};
    GetCursorPos(&at);
    return at;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            floor->face.Paint(BeginPaint(window, &paint), floor->drawn, floor->drawn.box, {0, 0}, floor->place);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN: {
            SetCapture(window);
            RECT placed;
            GetWindowRect(window, &placed);
            floor->pressed = PointerOnScreen();
            floor->pressedPlace = {placed.left, placed.top};
            floor->dragging = true;
            return 0;
        }
        case WM_MOUSEMOVE:
            if (floor->dragging && (wParam & MK_LBUTTON) != 0) {
                const POINT at = PointerOnScreen();
                SetWindowPos(window, nullptr, floor->pressedPlace.x + at.x - floor->pressed.x,
                             floor->pressedPlace.y + at.y - floor->pressed.y, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            return 0;
        case WM_LBUTTONUP:
            ReleaseCapture();
            floor->dragging = false;
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace
}  // namespace ortelo::bench

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    using namespace ortelo::bench;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClass;
    RegisterClassExW(&windowClass);
    MovedFloor state(FieldsOf(__argc, __wargv));
    floor = &state;
    ReportLabels(__argc, __wargv, state.drawn);
    // The whole shape, also where it lies off the screen, for a drag to bring it on.
    const RECT& bounds = state.drawn.box;
    HWND window =
        CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClass, L"moved floor", WS_POPUP, bounds.left, bounds.top,
                        bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr, instance, nullptr);
    POINT corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = {state.drawn.corners[i].x - bounds.left, state.drawn.corners[i].y - bounds.top};
    }
    SetWindowRgn(window, CreatePolygonRgn(corners, 4, ALTERNATE), FALSE);
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
