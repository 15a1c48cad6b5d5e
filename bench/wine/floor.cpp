// floor: what any ruler must make the platform do per pointer move, and nothing more, so that the ruler's own
// cost can be told from the platform's. A full-screen popup cut to a 10 x 2 cm bar; a left drag moves it, or,
// after R, turns it about its vertex; each move sets a new 4-point shape and repaints its whole face of 220
// lines and 11 labels once, off screen over the shape's bounding box. It follows the same drag as the ruler
// does, so move_driver measures both alike (--class OrteloFloor). `floor LENGTH ANGLE X Y` starts it as a bar
// of that length in pixels, at that angle in degrees, with its vertex at that pixel.

#include <windows.h>

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace {

constexpr wchar_t kClass[] = L"OrteloFloor";
constexpr double kPi = 3.14159265358979;
constexpr double kStartLength = 378;  // 10 cm at 96 DPI, in pixels
constexpr double kWidth = 76;         // 2 cm
constexpr int kTicksPerEdge = 108;
constexpr int kLabels = 11;

struct Bar {
    double x = 0;  // the vertex, the bar's left end at angle 0
    double y = 0;
    double angle = 0;  // radians, counter-clockwise on the screen
};

struct State {
    Bar bar;
    Bar saved;
    POINT down{};
    bool dragging = false;
    bool turning = false;
    double length = kStartLength;
    RECT bounds{};
    HDC buffer = nullptr;
    HFONT font = nullptr;
} state;

POINT At(const Bar& bar, double along, double across) {
    const double c = std::cos(bar.angle);
    const double s = std::sin(bar.angle);
    return {std::lround(bar.x + along * c + across * s), std::lround(bar.y - along * s + across * c)};
}

void Shape(HWND window) {
    // A polygon's region leaves out its right and bottom edges: one pixel more holds the whole outline.
    const double length = state.length + 1;
    const double width = kWidth + 1;
    const POINT corners[4] = {At(state.bar, 0, 0), At(state.bar, length, 0), At(state.bar, length, width),
                              At(state.bar, 0, width)};
    RECT bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const POINT& corner : corners) {
        bounds = {std::min(bounds.left, corner.x), std::min(bounds.top, corner.y), std::max(bounds.right, corner.x),
                  std::max(bounds.bottom, corner.y)};
    }
    HRGN region = CreatePolygonRgn(corners, 4, ALTERNATE);
    if (SetWindowRgn(window, region, TRUE) == 0) {
        DeleteObject(region);
        return;
    }
    state.bounds = bounds;
    // Under Wine the new shape invalidates only the strip it uncovers, but every tick and label has moved: the
    // whole face is painted again, once, by the UpdateWindow that follows.
    InvalidateRect(window, nullptr, FALSE);
}

void Paint(HDC target) {
    const RECT& area = state.bounds;
    const int width = area.right - area.left + 1;
    const int height = area.bottom - area.top + 1;
    HDC dc = state.buffer;
    const RECT whole{0, 0, width, height};
    FillRect(dc, &whole, GetSysColorBrush(COLOR_BTNFACE));
    SetViewportOrgEx(dc, -area.left, -area.top, nullptr);
    for (int edge = 0; edge < 2; ++edge) {
        const double from = edge == 0 ? 0 : kWidth;
        const double towards = edge == 0 ? 1 : -1;
        for (int tick = 0; tick < kTicksPerEdge; ++tick) {
            const double along = state.length * tick / kTicksPerEdge;
            const double reach = tick % 10 == 0 ? 12 : tick % 5 == 0 ? 8 : 5;
            const POINT a = At(state.bar, along, from);
            const POINT b = At(state.bar, along, from + towards * reach);
            MoveToEx(dc, a.x, a.y, nullptr);
            LineTo(dc, b.x, b.y);
        }
    }
    const POINT outline[5] = {At(state.bar, 0, 0), At(state.bar, state.length, 0), At(state.bar, state.length, kWidth),
                              At(state.bar, 0, kWidth), At(state.bar, 0, 0)};
    Polyline(dc, outline, 5);
    for (int label = 0; label < kLabels; ++label) {
        wchar_t text[4];
        const int length = wsprintfW(text, L"%d", label);
        const POINT at = At(state.bar, state.length * label / (kLabels - 1), 16);
        TextOutW(dc, at.x, at.y, text, length);
    }
    SetViewportOrgEx(dc, 0, 0, nullptr);
    BitBlt(target, area.left, area.top, width, height, dc, 0, 0, SRCCOPY);
}

void Press(POINT at) {
    state.saved = state.bar;
    state.down = at;
    state.dragging = true;
}

void Drag(HWND window, POINT at) {
    if (!state.dragging) {
        return;
    }
    if (state.turning) {
        const double from = std::atan2(-(state.down.y - state.saved.y), state.down.x - state.saved.x);
        const double to = std::atan2(-(at.y - state.saved.y), at.x - state.saved.x);
        state.bar.angle = state.saved.angle + to - from;
    } else {
        state.bar.x = state.saved.x + at.x - state.down.x;
        state.bar.y = state.saved.y + at.y - state.down.y;
    }
    Shape(window);
    UpdateWindow(window);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            Paint(BeginPaint(window, &paint));
            EndPaint(window, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
            Press(at);
            return 0;
        case WM_MOUSEMOVE:
            if ((wParam & MK_LBUTTON) != 0) {
                Drag(window, at);
            }
            return 0;
        case WM_LBUTTONUP:
            state.dragging = false;
            return 0;
        case WM_KEYDOWN:
            if (wParam == 'R') {
                state.turning = !state.turning;
            }
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

// A buffer that holds the face at any angle, made once: its diagonal is the most the bounding box can span.
void MakeBuffer() {
    const int side = static_cast<int>(std::ceil(std::hypot(state.length, kWidth))) + 2;
    HDC screen = GetDC(nullptr);
    state.buffer = CreateCompatibleDC(screen);
    SelectObject(state.buffer, CreateCompatibleBitmap(screen, side, side));
    ReleaseDC(nullptr, screen);
    state.font =
        CreateFontW(-MulDiv(8, 96, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Shell Dlg");
    SelectObject(state.buffer, state.font);
    SelectObject(state.buffer, GetStockObject(BLACK_PEN));
    SetBkMode(state.buffer, TRANSPARENT);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClass;
    RegisterClassExW(&windowClass);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    HWND window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClass, L"floor", WS_POPUP, 0, 0, screenWidth,
                                  screenHeight, nullptr, nullptr, instance, nullptr);
    state.bar.x = std::round((screenWidth - state.length) / 2);
    state.bar.y = std::round((screenHeight - kWidth) / 2);
    // A bar of another length, angle and place, the ruler's in the state being compared.
    double degrees = 0;
    if (std::swscanf(commandLine, L"%lf %lf %lf %lf", &state.length, &degrees, &state.bar.x, &state.bar.y) == 4) {
        state.bar.angle = degrees * kPi / 180;
    }
    MakeBuffer();
    Shape(window);
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
