#pragma once
// The whole life of the program on Windows: its windows made, its start, its message loop.

#include <windows.h>

namespace ortelo::win32 {

// The message loop's exit code, or kFailedExitCode where the windows could not be made.
int RunProgram(HINSTANCE instance);

}  // namespace ortelo::win32
