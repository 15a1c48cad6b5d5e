/*
 * Each conversion calls the system twice, to measure and then to fill; the error writer converts
 * for a console and otherwise sends the bytes as they are.
 */
#include "backends/win32/text.h"

#include <windows.h>

namespace ortelo::win32 {

std::wstring Widen(std::string_view utf8) {
    // The length is passed, so the size counts no terminator: two Cyrillic letters, four bytes,
    // give 2.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::string Narrow(std::wstring_view utf16) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), narrow.data(), size, nullptr,
                        nullptr);
    return narrow;
}

std::wstring WindowText(HWND window) {
    // One place more for the terminator, which the count returned below leaves out: 5 characters
    // need 6, then shrink to 5.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void TellErrorStream(std::string_view utf8) {
    HANDLE stream = GetStdHandle(STD_ERROR_HANDLE);
    if (stream == nullptr || stream == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD written = 0;
    // NUL is a character device too, but no console: WriteConsoleW fails there and the plain write
    // follows.
    if (GetFileType(stream) == FILE_TYPE_CHAR) {
        const std::wstring wide = Widen(utf8);
        if (WriteConsoleW(stream, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr)) {
            return;
        }
    }
    WriteFile(stream, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

}  // namespace ortelo::win32
