// x11_moved_floor: the limit a moving drag can reach on X: a frameless window of the ruler's bounding box, cut
// to the ruler's shape and painted with its exact face once, which a left drag then only moves: no new shape
// and no paint per move, the window system alone carries the picture along.
//
//   x11_moved_floor [--set ID=TEXT]...     the dialog's fields as typed, then applied, before the first face

#include <QApplication>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "drawn_face.h"

namespace ortelo::bench {
namespace {

class MovedFloor : public QWidget {
  public:
    explicit MovedFloor(const QStringList& arguments)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint), face_(FieldsOf(arguments)) {
        setWindowTitle(QStringLiteral("MovedFloor"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        drawn_ = face_.Snapshot();
        place_ = drawn_.bounds.topLeft();
        setGeometry(drawn_.bounds);
        setMask(QRegion(drawn_.shape.translated(-place_), Qt::OddEvenFill));
        ReportLabels(drawn_);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->globalPosition().toPoint();
        pressedPlace_ = pos();
        dragged_ = true;
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() & Qt::LeftButton) {
            move(pressedPlace_ + event->globalPosition().toPoint() - pressed_);
        }
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        face_.Paint(painter, drawn_, {}, place_);
    }

    // A window manager may place the window elsewhere as it maps it: until the first drag it goes back to the
    // ruler's place.
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        if (!dragged_ && isVisible() && event->pos() != place_) {
            move(place_);
        }
    }

  private:
    DrawnFace face_;
    FaceSnapshot drawn_;
    QPoint place_;
    QPoint pressed_;
    QPoint pressedPlace_;
    bool dragged_ = false;
};

}  // namespace
}  // namespace ortelo::bench

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ortelo::bench::MovedFloor floor(QApplication::arguments());
    floor.show();
    return QApplication::exec();
}
