/*
 * Asks the X server over the connection Qt already holds, so nothing here opens or closes one.
 * X11CompositorRunning takes that connection, builds a selection name for the display's default
 * screen, turns it into an atom with X11Atom and asks who owns it, waiting for both replies.
 */
#include "backends/qt/x11_connection.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace ortelo::qt {

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t X11Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // No reply reads as no atom; freeing the null reply below does nothing.
    const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

bool X11CompositorRunning() {
    xcb_connection_t* connection = X11Connection();
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    // Without a name the call reads DISPLAY, and it allocates the host text only on success.
    if (connection == nullptr || xcb_parse_display(nullptr, &host, &display, &screen) == 0) {
        return false;
    }
    std::free(host);
    // Screen 0 gives _NET_WM_CM_S0.
    const std::string selection = "_NET_WM_CM_S" + std::to_string(screen);
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, X11Atom(connection, selection.c_str())), nullptr);
    const bool owned = reply != nullptr && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

}  // namespace ortelo::qt
