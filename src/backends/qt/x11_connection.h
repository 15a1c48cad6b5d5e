#pragma once
// The program's own X connection, for the few requests Qt makes no call for.

#include <xcb/xcb.h>

namespace ortelo::qt {

// The connection Qt opened, or nullptr on a platform other than X's.
xcb_connection_t* X11Connection();

// The atom of that name on the connection.
xcb_atom_t X11Atom(xcb_connection_t* connection, const char* name);

// A compositing manager holds the program's X screen: only then does a window's alpha reach the screen.
bool X11CompositorRunning();

}  // namespace ortelo::qt
