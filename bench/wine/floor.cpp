// floor: the least a Windows program must do for this ruler dragged as it is drawn today: a full-screen popup
// cut to the ruler's shape, which a left drag moves (or, after R, turns about its vertex), with a new shape
// and one paint of the exact face, off screen over the shape's bounding box, per move. The face is the core's,
// taken once per state: a moving drag only displaces it; a turning drag takes each new pointer place's face
// once and paints it again whenever the pointer comes back there. Shift and a click drop a mark as on the
// ruler. move_driver measures it as it does the ruler (--class OrteloFloor).
//
//   floor [--set ID=TEXT]... [--labels PATH]     the dialog's fields as typed, then applied, before the first
//                                                face; the count of its labels into that file

#include <windows.h>

#include <windowsx.h>

#include <unordered_map>

#include "core/input.h"
#include "drawn_face.h"

namespace ortelo::bench {
namespace {

constexpr wchar_t kClass[] = L"OrteloFloor";

int ShiftOf(WPARAM wParam) {
    return (wParam & MK_SHIFT) != 0 ? kShiftMask : 0;
}

struct Floor {
    explicit Floor(const std::vector<std::pair<int, std::wstring>>& fields) : face(fields), settled(face.Snapshot()) {}

    DrawnFace face;
    FaceSnapshot settled;
    std::unordered_map<LONG, FaceSnapshot> turns;  // by the pointer's place in this drag
    const FaceSnapshot* shown = &settled;
    POINT offset{};
    POINT pressed{};
    bool dragging = false;
    bool turning = false;

    void Reshape(HWND window) {
        POINT corners[4];
        for (int i = 0; i < 4; ++i) {
            corners[i] = {shown->corners[i].x + offset.x, shown->corners[i].y + offset.y};
        }
        HRGN region = CreatePolygonRgn(corners, 4, ALTERNATE);
        if (SetWindowRgn(window, region, TRUE) == 0) {
            DeleteObject(region);
        }
        // The new shape invalidates only the strip it uncovers, but every tick and label has moved.
        InvalidateRect(window, nullptr, FALSE);
    }

    void Drag(HWND window, POINT at) {
        if (turning) {
            auto [turn, added] = turns.try_emplace((at.x << 16) ^ at.y);
            if (added) {
                face.Move(at, kLeftButton, 0);
                turn->second = face.Snapshot();
            }
            shown = &turn->second;
            offset = {};
        } else {
            offset = {at.x - pressed.x, at.y - pressed.y};
        }
        Reshape(window);
        UpdateWindow(window);
    }

    // The core follows the drag's end, for the next drag to start from where this one left the ruler; what
    // shows is what the drag drew last, the face a moving drag displaced, or a turning drag's last face.
    void Release(HWND window, POINT at, int shiftMask) {
        if (dragging) {
            face.Move(at, kLeftButton, shiftMask);
        }
        face.Release(at, shiftMask);
        if (dragging && !turning) {
            Displace(settled, offset);
        } else if (dragging) {
            settled = *shown;
        } else {
            settled = face.Snapshot();  // a mark dropped
        }
        dragging = false;
        shown = &settled;
        offset = {};
        Reshape(window);
    }
};

Floor* floor = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            floor->face.Paint(BeginPaint(window, &paint), *floor->shown, floor->shown->bounds, floor->offset, {0, 0});
            EndPaint(window, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
            SetCapture(window);
            floor->face.Press(at, ShiftOf(wParam));
            floor->dragging = (wParam & MK_SHIFT) == 0;
            floor->pressed = at;
            floor->turns.clear();  // each face belongs to a pointer place seen from this press
            return 0;
        case WM_MOUSEMOVE:
            if (floor->dragging && (wParam & MK_LBUTTON) != 0) {
                floor->Drag(window, at);
            } else {
                floor->face.Move(at, 0, ShiftOf(wParam));
            }
            return 0;
        case WM_LBUTTONUP:
            ReleaseCapture();
            floor->Release(window, at, ShiftOf(wParam));
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (wParam == 'R' || wParam == VK_SHIFT) {
                const bool down = message == WM_KEYDOWN;
                floor->turning = floor->turning != (wParam == 'R' && down);
                floor->face.Key(down, wParam == 'R' ? kKeyR : kKeyShift, wParam == VK_SHIFT && down ? kShiftMask : 0);
            }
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
    Floor state(FieldsOf(__argc, __wargv));
    floor = &state;
    ReportLabels(__argc, __wargv, state.settled);
    HWND window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClass, L"floor", WS_POPUP, 0, 0,
                                  GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                                  instance, nullptr);
    state.Reshape(window);
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
