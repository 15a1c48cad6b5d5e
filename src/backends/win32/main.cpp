#include <windows.h>

#include <commctrl.h>

#include "backends/win32/win32_platform.h"
#include "app/program.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    ortelo::win32::Win32Platform platform(instance);
    ortelo::Program program(platform);
    platform.Attach(program);
    platform.Dispatch([&program] { program.Start(); });
    return platform.Run();
}
