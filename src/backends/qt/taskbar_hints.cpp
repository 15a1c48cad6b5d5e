/*
 * Keeps a window out of the taskbar and pager by writing its _NET_WM_STATE property directly. A
 * window manager reads that property when the window is mapped, so SyncWindow calls this just
 * before setVisible(true).
 */
#include "backends/qt/taskbar_hints.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <string>

namespace ortelo::qt {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(name)), name);
    // Null when the request fails, which gives XCB_ATOM_NONE; the caller frees the reply.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}  // namespace

void KeepOffTaskbar(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null on any Qt platform but X11, such as Wayland: the window is then left as it is.
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    // Asked for once and kept, as each atom costs a round trip to the server.
    static const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    static const std::array<xcb_atom_t, 2> skip = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                                   Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // Qt adds its own states (above, modal) to these when it maps the window.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), state,
                        XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(skip.size()), skip.data());
}

}  // namespace ortelo::qt
