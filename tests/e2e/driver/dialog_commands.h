#pragma once
// Driver commands for what a user reaches through the dialogs, menus and the notification icon: windows
// coming and going, the keyboard focus, message boxes, the About box, places to click, running processes,
// the locale's number format.
//
//   wait-window ruler|params|about|menu|message-box shown|hidden|gone|minimised|restored SECONDS
//                                     a window of that kind is shown, all of them are hidden, or none exists;
//                                     one is minimised, or all are shown and none is minimised
//   minimise ruler|params|about       the shown window of that kind is minimised, as a window manager does it
//   wait-focus ID SECONDS             the dialog's control ID holds the keyboard focus: prints "focus=ID"
//   message-box                       caption and text of the open message box, and how many are open
//   about                             the About box: its window facts and "label4=" the version line
//   control-point ID                  the screen point at the centre of a control of the dialog: "X Y"
//   tray-point                        the screen point at the centre of the notification icon: "X Y"
//   wait-rulers COUNT SECONDS         COUNT rulers are shown and shaped: "pid=N exe=PATH" for each
//   wait-exit PID SECONDS             the process has ended
//   decimal-separator                 the one that programs started like the driver write: "decimal=,"
//   expect-region-cm TPP LENGTH WIDTH X Y ANGLE
//                                     the shape is the ruler whose fields read these centimetres and degrees

#include <optional>

namespace e2e {

// The verdict of one of the commands above; nothing when the command line names none of them.
std::optional<bool> RunDialogCommand(int argc, wchar_t** argv);

}  // namespace e2e
