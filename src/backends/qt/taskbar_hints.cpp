#include "backends/qt/taskbar_hints.h"

#include <QWidget>

#include <array>
#include <cstdint>

#include "backends/qt/x11_connection.h"

namespace ortelo::qt {

void KeepOffTaskbar(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    static const xcb_atom_t state = X11Atom(connection, "_NET_WM_STATE");
    static const std::array<xcb_atom_t, 2> skip = {X11Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                                   X11Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // Qt adds its own states (above, modal) to these when it maps the window.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), state,
                        XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(skip.size()), skip.data());
}

}  // namespace ortelo::qt
