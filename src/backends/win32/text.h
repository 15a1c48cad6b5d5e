#pragma once
// UTF-8 inside the program, UTF-16 at the Windows boundary.

#include <windows.h>

#include <string>
#include <string_view>

namespace ortelo::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// The whole text of a window or control, however long.
std::wstring WindowText(HWND window);

}  // namespace ortelo::win32
