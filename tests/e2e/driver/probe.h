#pragma once
// What the driver reads from the program's windows, from outside the program's process.

#include <windows.h>

#include <iosfwd>
#include <string>

#include "geometry.h"

namespace e2e {

inline constexpr wchar_t kRulerClass[] = L"OrteloRuler";
inline constexpr wchar_t kParamsClass[] = L"OrteloParams";

std::string Utf8(const std::wstring& text);

// The ruler once it is shown and shaped, or nullptr when that has not happened within the time.
HWND WaitForRuler(DWORD timeoutMs);

// Caption, visibility, style flags and place of a top-level window, one "key=value" per line.
void PrintWindowFacts(HWND window, std::ostream& out);

// The text of the child control with this id, or nothing when there is no such control.
bool ControlText(HWND parent, int id, std::wstring& text);

// The window's shape as the system holds it, from the top-left corner of the monitors' surface: bounding box and
// rectangles. False when it has none.
bool PrintWindowRegion(HWND window, std::ostream& out);

// True when the window's shape is exactly the polygon, from the top-left corner of the monitors' surface, and the
// window the polygon's box; prints both when they are not.
bool RegionEqualsPolygon(HWND window, const std::array<Point, 4>& polygon, std::ostream& out);

}  // namespace e2e
