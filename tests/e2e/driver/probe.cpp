#include "probe.h"

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

namespace e2e {
namespace {

// The program must answer within this time; a hung program fails the check instead of hanging the test.
constexpr UINT kAnswerMs = 5000;

// Owns one GDI region and deletes it at the end of the scope, early returns included. Keep it a
// local and pass on only the handle: a copy would delete the same region a second time.
struct RegionHandle {
    HRGN handle;
    ~RegionHandle() { DeleteObject(handle); }
};

// ERROR, for a window without a region, and NULLREGION, for an empty one, both count as no shape.
bool HasShape(int regionKind) {
    return regionKind == SIMPLEREGION || regionKind == COMPLEXREGION;
}

struct ChildSearch {
    int id;
    HWND found;
};

BOOL CALLBACK MatchId(HWND child, LPARAM param) {
    auto* search = reinterpret_cast<ChildSearch*>(param);
    if (GetDlgCtrlID(child) == search->id) {
        // EnumChildWindows also walks the children of children; stopping here keeps the first
        // match.
        search->found = child;
        return FALSE;
    }
    return TRUE;
}

struct Shape {
    RECT box{};
    std::vector<RECT> rects;
};

Shape ReadShape(HRGN region) {
    Shape shape;
    // Without a buffer the call returns the bytes needed, header and rectangles together; the
    // second call fills them in. If either fails, the shape stays a zero box with no rectangles.
    const DWORD size = GetRegionData(region, 0, nullptr);
    std::vector<char> storage(size);
    auto* data = reinterpret_cast<RGNDATA*>(storage.data());
    if (size != 0 && GetRegionData(region, size, data) == size) {
        shape.box = data->rdh.rcBound;
        const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
        shape.rects.assign(rects, rects + data->rdh.nCount);
    }
    return shape;
}

std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << r.left << ',' << r.top << ' ' << r.right << ',' << r.bottom;
}

bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void PrintSummary(const char* name, const Shape& shape, std::ostream& out) {
    out << "     " << name << ": box " << shape.box << ", " << shape.rects.size() << " rectangles\n";
}

// Where two shapes first part: enough to see which edge of which corner is off.
void PrintFirstDifference(const Shape& expected, const Shape& actual, std::ostream& out) {
    std::size_t i = 0;
    // Compares by position, which works because GDI keeps a region's rectangles in a fixed order,
    // top to bottom and then left to right.
    while (i < expected.rects.size() && i < actual.rects.size() && expected.rects[i] == actual.rects[i]) {
        ++i;
    }
    out << "     first difference at rectangle " << i << ":";
    // A list that has run out prints "-". With 5 expected rectangles and 3 equal ones in the
    // window, i is 3: two expected ones and a "-" face three "-".
    for (std::size_t j = i; j < i + 3; ++j) {
        out << "\n       expected ";
        j < expected.rects.size() ? out << expected.rects[j] : out << "-";
        out << "   window ";
        j < actual.rects.size() ? out << actual.rects[j] : out << "-";
    }
    out << '\n';
}

// The window's shape from the top-left corner of the surface of all monitors, where the polygons of the checks
// lie: the region counts from the window's own corner.
int RegionOnMonitors(HWND window, HRGN region) {
    const int kind = GetWindowRgn(window, region);
    RECT place{};
    GetWindowRect(window, &place);
    OffsetRgn(region, place.left - GetSystemMetrics(SM_XVIRTUALSCREEN),
              place.top - GetSystemMetrics(SM_YVIRTUALSCREEN));
    return kind;
}

// The span of [low, high] with a 2-pixel outline's reach on both sides, cut to [0, length): at least one pixel,
// at the nearest end where the two do not meet. The first pixel and the one after the last.
std::pair<LONG, LONG> BoxSpan(LONG low, LONG high, LONG length) {
    const LONG first = std::clamp<LONG>(low - 2, 0, length - 1);
    const LONG last = std::clamp<LONG>(high + 2, first, length - 1);
    return {first, last + 1};
}

// The box itself may be the window: no larger than the monitors' surface, which Wine's desktop moves a window of
// whole, and some of it on the surface.
bool WholeBox(long long left, long long top, long long right, long long bottom, LONG width, LONG height) {
    const long long boxWidth = right - left + 5;
    const long long boxHeight = bottom - top + 5;
    return boxWidth <= width && boxHeight <= height && right + 2 >= 0 && left - 2 < width && bottom + 2 >= 0 &&
           top - 2 < height;
}

// The window is the polygon's box with the outline's reach, where it is not too large and shows on the monitors'
// surface; otherwise that box cut to the surface.
bool WindowIsBoxOf(HWND window, const POINT (&points)[4], std::ostream& out) {
    LONG left = points[0].x, top = points[0].y, right = left, bottom = top;
    for (const POINT& p : points) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    const LONG screenX = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const LONG screenY = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const LONG width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const LONG height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    const bool whole = WholeBox(left, top, right, bottom, width, height);
    const auto [x0, x1] = whole ? std::pair<LONG, LONG>{left - 2, right + 3} : BoxSpan(left, right, width);
    const auto [y0, y1] = whole ? std::pair<LONG, LONG>{top - 2, bottom + 3} : BoxSpan(top, bottom, height);
    const RECT expected{screenX + x0, screenY + y0, screenX + x1, screenY + y1};
    RECT place{};
    GetWindowRect(window, &place);
    const bool equal = place == expected;
    out << (equal ? "ok   " : "FAIL ") << "the window is the ruler's box " << expected << '\n';
    if (!equal) {
        out << "     the window stands at " << place << '\n';
    }
    return equal;
}

}  // namespace

std::string Utf8(const std::wstring& text) {
    // The explicit length leaves the terminating null out of the count, so the string gets exactly
    // its own bytes; an empty text gives 0 and an empty string.
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

HWND WaitForRuler(DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    // Looks once even with a timeout of 0.
    do {
        HWND ruler = FindWindowW(kRulerClass, nullptr);
        if (ruler && IsWindowVisible(ruler)) {
            RegionHandle region{CreateRectRgn(0, 0, 0, 0)};
            if (HasShape(GetWindowRgn(ruler, region.handle))) {
                return ruler;
            }
        }
        Sleep(50);
    } while (GetTickCount64() < end);
    return nullptr;
}

void PrintWindowFacts(HWND window, std::ostream& out) {
    wchar_t caption[256] = {};
    DWORD_PTR copied = 0;
    // If the program does not answer, the zeroed buffer prints as an empty caption. The 256
    // includes the terminating null, so a longer caption is cut to 255 characters.
    SendMessageTimeoutW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(caption), SMTO_ABORTIFHUNG, kAnswerMs,
                        &copied);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    const bool owned = GetWindow(window, GW_OWNER) != nullptr;
    // The shell gives a button to an unowned window that is no tool window, and to any app window.
    const bool taskbar = (exStyle & WS_EX_APPWINDOW) || (!owned && !(exStyle & WS_EX_TOOLWINDOW));
    RECT rect{};
    GetWindowRect(window, &rect);
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so it is compared whole: a window with a
    // mere border has title_bar=0.
    out << "caption=" << Utf8(caption) << '\n'
        << "visible=" << (IsWindowVisible(window) ? 1 : 0) << '\n'
        << "popup=" << ((style & WS_POPUP) ? 1 : 0) << '\n'
        << "title_bar=" << ((style & WS_CAPTION) == WS_CAPTION ? 1 : 0) << '\n'
        << "topmost=" << ((exStyle & WS_EX_TOPMOST) ? 1 : 0) << '\n'
        << "toolwindow=" << ((exStyle & WS_EX_TOOLWINDOW) ? 1 : 0) << '\n'
        << "taskbar=" << (taskbar ? 1 : 0) << '\n'
        << "rect=" << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom << '\n';
}

// False also when the control does not answer in time; text is then left as it was.
bool ControlText(HWND parent, int id, std::wstring& text) {
    ChildSearch search{id, nullptr};
    EnumChildWindows(parent, MatchId, reinterpret_cast<LPARAM>(&search));
    DWORD_PTR length = 0;
    if (!search.found ||
        !SendMessageTimeoutW(search.found, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &length)) {
        return false;
    }
    // One more than the length, for the terminating null that WM_GETTEXT writes but does not
    // count: a length of 4 takes a buffer of 5, and copied is 4.
    std::vector<wchar_t> buffer(length + 1);
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(search.found, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                             SMTO_ABORTIFHUNG, kAnswerMs, &copied)) {
        return false;
    }
    text.assign(buffer.data(), copied);
    return true;
}

bool PrintWindowRegion(HWND window, std::ostream& out) {
    RegionHandle region{CreateRectRgn(0, 0, 0, 0)};
    const int kind = RegionOnMonitors(window, region.handle);
    const Shape shape = ReadShape(region.handle);
    out << "GetWindowRgn gave " << kind << ": box " << shape.box << ", " << shape.rects.size() << " rectangles:";
    for (const RECT& rect : shape.rects) {
        out << "\n  " << rect;
    }
    out << '\n';
    return HasShape(kind);
}

bool RegionEqualsPolygon(HWND window, const std::array<Point, 4>& polygon, std::ostream& out) {
    POINT points[4];
    for (int i = 0; i < 4; ++i) {
        points[i] = {polygon[i].x, polygon[i].y};
    }
    RegionHandle expected{CreatePolygonRgn(points, 4, ALTERNATE)};
    RegionHandle actual{CreateRectRgn(0, 0, 0, 0)};
    const int kind = RegionOnMonitors(window, actual.handle);
    const bool equal = HasShape(kind) && EqualRgn(expected.handle, actual.handle);
    out << (equal ? "ok   " : "FAIL ") << "shape equals the polygon";
    for (const POINT& p : points) {
        out << ' ' << p.x << ',' << p.y;
    }
    out << '\n';
    if (!equal) {
        const Shape want = ReadShape(expected.handle);
        const Shape have = ReadShape(actual.handle);
        out << "     GetWindowRgn gave " << kind << '\n';
        PrintSummary("expected", want, out);
        PrintSummary("window  ", have, out);
        PrintFirstDifference(want, have, out);
    }
    return WindowIsBoxOf(window, points, out) && equal;
}

}  // namespace e2e
