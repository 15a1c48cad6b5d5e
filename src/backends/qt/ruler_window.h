#pragma once
// The ruler window: a frameless tool window over the primary screen, cut to the ruler by its mask. Its
// face comes from the canvas record; pointer and keys become the core's events.

#include <QWidget>

#include "backends/qt/keyboard_offers.h"
#include "ruler/form3.h"

namespace ortelo::qt {

class QtPlatform;

class RulerWindow final : public QWidget {
  public:
    explicit RulerWindow(QtPlatform& platform);

    // Shows the pointer shape the core asks for at that point, in pixels from the primary monitor's top-left.
    void UpdateCursor(QPoint at);
    // The window covers the screens from there.
    void Place(const QRect& place);
    // The keys act on the ruler: the program activates it, or the user pressed on it.
    void TakeKeyboard();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    enum class Action { Down, Up, DoubleClick, Move };
    void OnPointer(Action action, QMouseEvent* event);
    void OnKey(bool down, QKeyEvent* event);

    QtPlatform& platform_;
    KeyboardOffers keyboard_{*this};
    Cursor shown_ = Cursor::Default;
    QRect place_;
    bool placedAgain_ = false;  // since it was last placed or shown
};

}  // namespace ortelo::qt
