#pragma once
// The ruler window: a frameless tool window the size of the box round the ruler, cut to the ruler by its mask.
// Its face is drawn from the canvas record once into the window's backing store when it changes; pointer and keys
// become the core's events.

#include <QWidget>

#include "backends/qt/keyboard_offers.h"
#include "core/face_picture.h"
#include "core/window_shape.h"
#include "ruler/form3.h"

namespace ortelo::qt {

class QtPlatform;

class RulerWindow final : public QWidget {
  public:
    explicit RulerWindow(QtPlatform& platform);

    // Shows the pointer shape the core asks for at that point, in pixels from the primary monitor's top-left.
    void UpdateCursor(QPoint at);
    // Takes the ruler's box, shape and face, the box in pixels from the primary monitor's top-left corner,
    // which lies at `primary` on the screen; the face it is given is left with the one it showed. A window whose
    // shape and face are as they were only moves: the window system carries its pixels.
    void Present(const WindowShape& shape, FacePicture& face, QPoint primary);
    // A window whose shape is as it was goes to its new place as soon as the layout gives it, before the face is
    // drawn and read, so that the display server moves it meanwhile: most such moves leave the face as it was,
    // and the rest repaint it right after.
    void MoveAhead(const WindowShape& shape, QPoint primary);
    // The next face is drawn whatever it is.
    void ForgetFace() { drawn_ = false; }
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
    void resizeEvent(QResizeEvent* event) override;

  private:
    enum class Action { Down, Up, DoubleClick, Move };
    void OnPointer(Action action, QMouseEvent* event);
    void OnKey(bool down, QKeyEvent* event);
    void Place(const QRect& place);
    void AskForPlace();

    QtPlatform& platform_;
    KeyboardOffers keyboard_{*this};
    Cursor shown_ = Cursor::Default;
    QRect place_;
    bool placedAgain_ = false;   // since it was last placed or shown
    bool resizedAgain_ = false;  // since it was last placed
    bool drawn_ = false;         // the window shows the face of shape_ and face_
    WindowShape shape_{};
    FacePicture face_;
};

}  // namespace ortelo::qt
