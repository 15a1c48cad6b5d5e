#pragma once
// Driver commands for the program's place in the shell: its notification icon, the taskbar coming and going,
// the task-switch list, and the layout of its dialogs at the screen's DPI.
//
//   tray-icon present|absent SECONDS  the shell holds the program's icon, or does not, within the time
//   tray-forget                       the shell drops the program's icon, as a restarted one has forgotten it
//   taskbar-created                   announces a new taskbar to every window, as a starting shell does
//   late-taskbar EXE SECONDS          starts EXE while a taskbar of the driver's own refuses the first icon,
//                                     waits for the program to ask again, then takes that taskbar away and
//                                     announces the real one
//   task-list                         the program's windows that the task-switch list shows, "listed=CLASS",
//                                     and those the taskbar has a button for, "taskbar=CLASS"; then "end"
//   expect-layout params|about DPI    the window lays out its design at that DPI (layout_check.h)

#include <optional>

namespace e2e {

// The verdict of one of the commands above; nothing when the command line names none of them.
std::optional<bool> RunShellCommand(int argc, wchar_t** argv);

}  // namespace e2e
