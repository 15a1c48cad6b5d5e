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

// Writes the text to the process's error stream where it has one: a console in UTF-16, a file or a pipe in
// UTF-8.
void TellErrorStream(std::string_view utf8);

}  // namespace ortelo::win32
