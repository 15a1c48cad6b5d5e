#pragma once
// Driver commands for the cases where the system refuses the program a window:
//
//   start-refused HOOK_DLL EXE CLASS [PARENT_CLASS]
//         starts EXE with HOOK_DLL's window-creation hook set on the desktop, so no window of CLASS (with
//         PARENT_CLASS: no child of such a window) can be made in it. Prints "box=TEXT" for each message box
//         with the program's title that it shows, closing each, then "boxes=N" and "exit=CODE". False when the
//         hook cannot be set, the program cannot be started or it has not ended in time (it is then ended).

#include <optional>

namespace e2e {

// The verdict of the command above; nothing when the command line names another.
std::optional<bool> RunRefusalCommand(int argc, wchar_t** argv);

}  // namespace e2e
