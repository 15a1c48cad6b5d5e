/*
 * Builds the platform before the program that is constructed on it, so the program is destroyed
 * first; Attach must succeed before Start is dispatched and the message loop runs.
 */
#include "backends/win32/run_program.h"

#include <commctrl.h>

#include "app/program.h"
#include "backends/win32/win32_platform.h"

namespace ortelo::win32 {

int RunProgram(HINSTANCE instance) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Win32Platform platform(instance);
    Program program(platform);
    if (!platform.Attach(program)) {
        return kFailedExitCode;
    }
    platform.Dispatch([&program] { program.Start(); });
    return platform.Run();
}

}  // namespace ortelo::win32
