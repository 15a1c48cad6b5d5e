#pragma once
// Whether the ruler takes the keyboard when the window manager offers it.
//
// A Wayland compositor that runs X programs through XWayland may take a click beside the ruler, where the X
// shape lets it through to the window below, for a click on the ruler's window, and give the ruler the
// keyboard for it: the window that was clicked would never get it. So the window manager only offers the
// keyboard (ICCCM's WM_TAKE_FOCUS, with the input hint off), and the ruler takes it when the pointer is on the
// ruler, or when the program itself showed or activated it; an offer for a click beside it goes on to the
// window that was clicked, and so does the keyboard the ruler holds when a compositor offers nothing.

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>

#include <xcb/xcb.h>

#include <cstdint>

class QWidget;

namespace ortelo::qt {

class KeyboardOffers final : public QAbstractNativeEventFilter {
  public:
    explicit KeyboardOffers(QWidget& window) : window_(window) {}

    // Once the window exists: the window manager is told to offer the keyboard, and the offers are heard.
    void Begin();
    // An offer that comes soon is taken wherever the pointer is: the program shows or activates the window. A
    // window manager that declines to activate it sends none, and a later offer is the pointer's again.
    void Expect() { expected_.start(); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    void OnOffer(xcb_connection_t* connection, const xcb_client_message_event_t& offer);
    void OnPress(xcb_connection_t* connection, xcb_timestamp_t time);
    bool PointerBeside() const;
    void GiveToClicked(xcb_connection_t* connection, xcb_timestamp_t time) const;

    QWidget& window_;
    QElapsedTimer expected_;
    std::uint8_t inputOpcode_ = 0;  // XInput's events, none while it is 0
};

}  // namespace ortelo::qt
