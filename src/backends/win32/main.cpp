/*
 * Hands the process instance to RunProgram and returns its exit code.
 */
#include <windows.h>

#include "backends/win32/run_program.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return ortelo::win32::RunProgram(instance);
}
