#pragma once
// Driver commands for the display's layout as the system reports it, and a change of it as a user makes one in
// the display settings.
//
//   monitors                 each monitor's rectangle on the desktop, "monitor=L,T,R,B", primary first
//   display-mode WxH         the primary monitor is set to that mode, as the display settings set it; then the
//                            monitors as above

#include <optional>

namespace e2e {

// The verdict of one of the commands above; nothing when the command line names none of them.
std::optional<bool> RunDisplayCommand(int argc, wchar_t** argv);

}  // namespace e2e
