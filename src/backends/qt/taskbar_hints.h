#pragma once
// Keeps a window off the taskbar and the pager, as Windows keeps a tool window.

class QWidget;

namespace ortelo::qt {

// Asks the window manager to leave the window out of the taskbar and the pager. X forgets the request when
// a window is hidden, so it is made before every showing; elsewhere than on X it does nothing.
void KeepOffTaskbar(QWidget& window);

}  // namespace ortelo::qt
