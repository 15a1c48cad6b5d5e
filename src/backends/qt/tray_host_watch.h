#pragma once
// Tells when the notification area the icon is in goes away. Qt follows the tray host for its own icon but tells
// the program nothing: the host owns the screen's tray selection through a window of its own, whose end the X
// server reports. Nothing runs while the host is there; while there is none, one is looked for twice a second.

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <xcb/xcb.h>

#include <functional>

namespace ortelo::qt {

class TrayHostWatch final : public QObject, public QAbstractNativeEventFilter {
  public:
    // Goes with its parent, the icon.
    TrayHostWatch(QObject* parent, std::function<void()> lost);
    ~TrayHostWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    // Follows the host that owns the tray selection now: false where there is none.
    bool FollowOwner();

    std::function<void()> lost_;
    xcb_connection_t* connection_ = nullptr;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    xcb_window_t owner_ = XCB_WINDOW_NONE;
    int lookTimer_ = 0;
};

}  // namespace ortelo::qt
