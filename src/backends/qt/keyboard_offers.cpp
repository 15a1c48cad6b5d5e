#include "backends/qt/keyboard_offers.h"

#include <QCoreApplication>
#include <QCursor>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include <xcb/xinput.h>

#include "backends/qt/x11_connection.h"

namespace ortelo::qt {

namespace {

constexpr std::uint32_t kInputHint = 1;  // WM_HINTS' flag for its input field
constexpr int kHintsFields = 9;
constexpr qint64 kAnswerMilliseconds = 500;  // what a window manager takes to answer a request, and more
constexpr std::uint32_t kFromUser = 2;       // _NET_ACTIVE_WINDOW's source for a request the user made directly

// The application's window under the pointer: the first window down from the root's child there that
// carries WM_STATE, the mark a window manager leaves on the windows it manages.
xcb_window_t ClientUnderPointer(xcb_connection_t* connection, xcb_window_t root) {
    static const xcb_atom_t state = X11Atom(connection, "WM_STATE");
    xcb_window_t window = root;
    for (;;) {
        xcb_query_pointer_reply_t* pointer =
            xcb_query_pointer_reply(connection, xcb_query_pointer(connection, window), nullptr);
        const xcb_window_t child = pointer != nullptr ? pointer->child : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
        std::free(pointer);
        if (child == XCB_WINDOW_NONE) {
            return XCB_WINDOW_NONE;
        }
        xcb_get_property_reply_t* marked = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, child, state, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr);
        const bool managed = marked != nullptr && marked->type != XCB_ATOM_NONE;
        std::free(marked);
        if (managed) {
            return child;
        }
        window = child;
    }
}

}  // namespace

void KeyboardOffers::Begin() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    const auto window = static_cast<xcb_window_t>(window_.winId());
    // Qt's hints stay as they are but for the input field.
    std::array<std::uint32_t, kHintsFields> hints{};
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, kHintsFields);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        const int length = xcb_get_property_value_length(reply);
        std::copy_n(static_cast<const char*>(xcb_get_property_value(reply)),
                    std::min<int>(length, static_cast<int>(sizeof(hints))), reinterpret_cast<char*>(hints.data()));
        std::free(reply);
    }
    hints[0] |= kInputHint;
    hints[1] = 0;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        kHintsFields, hints.data());
    // Every press of a button anywhere, however the compositor routes it, as XInput's raw events tell.
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection, &xcb_input_id);
    if (input != nullptr && input->present != 0) {
        inputOpcode_ = input->major_opcode;
        struct {
            xcb_input_event_mask_t head;
            std::uint32_t bits;
        } presses = {{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
        xcb_input_xi_select_events(connection, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root, 1,
                                   &presses.head);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool KeyboardOffers::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    xcb_connection_t* connection = X11Connection();
    const std::uint8_t kind = event->response_type & 0x7f;
    if (kind == XCB_CLIENT_MESSAGE) {
        OnOffer(connection, *reinterpret_cast<const xcb_client_message_event_t*>(event));
        return false;  // Qt reads the offer's time
    }
    const auto* press = reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event);
    if (kind == XCB_GE_GENERIC && press->extension == inputOpcode_ && press->event_type == XCB_INPUT_RAW_BUTTON_PRESS) {
        OnPress(connection, press->time);
        return true;  // asked for by this filter alone
    }
    return false;
}

void KeyboardOffers::OnOffer(xcb_connection_t* connection, const xcb_client_message_event_t& offer) {
    static const xcb_atom_t protocols = X11Atom(connection, "WM_PROTOCOLS");
    static const xcb_atom_t takeFocus = X11Atom(connection, "WM_TAKE_FOCUS");
    const auto window = static_cast<xcb_window_t>(window_.winId());
    if (offer.window != window || offer.type != protocols || offer.data.data32[0] != takeFocus) {
        return;
    }
    const xcb_timestamp_t time = offer.data.data32[1];
    const bool expected = expected_.isValid() && !expected_.hasExpired(kAnswerMilliseconds);
    expected_.invalidate();
    if (expected || !PointerBeside()) {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, time);
    } else {
        GiveToClicked(connection, time);
    }
    xcb_flush(connection);
}

// A compositor that took a click through the ruler's window for one on the ruler, which has the keyboard
// already, offers nothing: the press itself, seen on the root, tells of it.
void KeyboardOffers::OnPress(xcb_connection_t* connection, xcb_timestamp_t time) {
    if (window_.isActiveWindow() && PointerBeside()) {
        GiveToClicked(connection, time);
        xcb_flush(connection);
    }
}

// The window manager is asked to activate the window that was clicked through the ruler's window.
void KeyboardOffers::GiveToClicked(xcb_connection_t* connection, xcb_timestamp_t time) const {
    static const xcb_atom_t activate = X11Atom(connection, "_NET_ACTIVE_WINDOW");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t clicked = ClientUnderPointer(connection, root);
    if (clicked == XCB_WINDOW_NONE || clicked == static_cast<xcb_window_t>(window_.winId())) {
        return;
    }
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = clicked;
    request.type = activate;
    request.data.data32[0] = kFromUser;
    request.data.data32[1] = time;
    request.data.data32[2] = static_cast<std::uint32_t>(window_.winId());
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
}

// Over the window but outside its shape: the click went to the window below.
bool KeyboardOffers::PointerBeside() const {
    const QPoint at = window_.mapFromGlobal(QCursor::pos());
    const QRegion shape = window_.mask();
    return window_.rect().contains(at) && !shape.isEmpty() && !shape.contains(at);
}

}  // namespace ortelo::qt
