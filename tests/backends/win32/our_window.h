#pragma once
// The top-level window of a class, and of a title where one is given, that this process made: the tests of
// other processes may have theirs on the same desktop at the same time.

#include <windows.h>

namespace ortelo::win32 {

inline HWND OurWindow(const wchar_t* windowClass, const wchar_t* title = nullptr) {
    for (HWND window = FindWindowExW(nullptr, nullptr, windowClass, title); window != nullptr;
         window = FindWindowExW(nullptr, window, windowClass, title)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId()) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace ortelo::win32
