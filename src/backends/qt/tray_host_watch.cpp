/*
 * Reports when the X client that owns the system tray selection goes away. The watch alternates
 * between two states: with an owner known, the native event filter waits for that window's
 * destruction; with none, a timer calls FollowOwner until it finds one. Without an X connection
 * neither is started.
 */
#include "backends/qt/tray_host_watch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimerEvent>

#include <cstdlib>
#include <string>
#include <utility>

namespace ortelo::qt {

namespace {

constexpr int kLookMilliseconds = 500;

xcb_atom_t TraySelection(xcb_connection_t* connection) {
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    // Nonzero means the display was parsed, and only then is there a host string to free;
    // otherwise screen stays 0. A display of ":0.1" gives _NET_SYSTEM_TRAY_S1.
    if (xcb_parse_display(nullptr, &host, &display, &screen) != 0) {
        std::free(host);
    }
    const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screen);
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}  // namespace

TrayHostWatch::TrayHostWatch(QObject* parent, std::function<void()> lost) : QObject(parent), lost_(std::move(lost)) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;  // no X server: no tray host to follow
    }
    connection_ = x11->connection();
    selection_ = TraySelection(connection_);
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Having no host at the start is not reported as a loss; lost_ runs only after a followed
    // owner is destroyed.
    if (!FollowOwner()) {
        lookTimer_ = startTimer(kLookMilliseconds);
    }
}

TrayHostWatch::~TrayHostWatch() {
    if (connection_ != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool TrayHostWatch::FollowOwner() {
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, selection_), nullptr);
    owner_ = reply != nullptr ? reply->owner : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
    std::free(reply);
    if (owner_ == XCB_WINDOW_NONE) {
        return false;
    }
    // Its end comes as the window's destruction; a host that went between the two calls has no window to watch.
    const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // The checked request waits for the server's answer, so a window already gone shows up here as
    // an error and the search goes on.
    xcb_generic_error_t* error = xcb_request_check(
        connection_, xcb_change_window_attributes_checked(connection_, owner_, XCB_CW_EVENT_MASK, &events));
    if (error != nullptr) {
        std::free(error);
        owner_ = XCB_WINDOW_NONE;
        return false;
    }
    return true;
}

void TrayHostWatch::timerEvent(QTimerEvent* event) {
    if (event->timerId() == lookTimer_ && FollowOwner()) {
        killTimer(lookTimer_);
        lookTimer_ = 0;
    }
}

bool TrayHostWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (owner_ == XCB_WINDOW_NONE || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client and is masked off: 0x91 becomes 0x11, the
    // destroy code.
    if ((event->response_type & 0x7F) == XCB_DESTROY_NOTIFY &&
        reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == owner_) {
        owner_ = XCB_WINDOW_NONE;
        lookTimer_ = startTimer(kLookMilliseconds);
        // Called last, when the search for the next host is already running; no member is touched
        // after it.
        lost_();
    }
    return false;  // Qt's own tray tracking sees it as well
}

}  // namespace ortelo::qt
