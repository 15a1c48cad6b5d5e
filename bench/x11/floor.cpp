// x11_floor: the least a Qt program must do for a ruler dragged on X: one screen-sized frameless window that
// stays on top, cut by setMask to a rectangle of the ruler's size, which a left drag moves (or, with "turn",
// turns about its top-left corner), and one repaint of the shape per move. Nothing of the ruler's own
// drawing or arithmetic: what x11_move_driver measures here is the platform's share of a move.
//
//   x11_floor [turn]

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>
#include <QScreen>
#include <QTransform>
#include <QWidget>

#include <cmath>

namespace {

// The ruler's start on a 1920x1080 screen at 96 DPI: 378 x 76 pixels at 771, 502.
const QRectF kRuler(771, 502, 378, 76);

class Floor : public QWidget {
  public:
    explicit Floor(bool turn)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint), turn_(turn) {
        setWindowTitle(QStringLiteral("Floor"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        Reshape();
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->position();
        pressedOffset_ = offset_;
        pressedAngle_ = angle_ - Bearing(pressed_);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton)) {
            return;
        }
        if (turn_) {
            angle_ = pressedAngle_ + Bearing(event->position());
        } else {
            offset_ = pressedOffset_ + (event->position() - pressed_);
        }
        Reshape();
        repaint(bounds_);
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(240, 240, 240));
    }

  private:
    double Bearing(QPointF at) const { return std::atan2(at.y() - kRuler.top(), at.x() - kRuler.left()); }

    void Reshape() {
        QTransform transform;
        transform.translate(kRuler.left() + offset_.x(), kRuler.top() + offset_.y());
        transform.rotateRadians(angle_);
        transform.translate(-kRuler.left(), -kRuler.top());
        const QPolygon polygon = transform.map(QPolygonF(kRuler)).toPolygon();
        setMask(QRegion(polygon, Qt::OddEvenFill));
        bounds_ = polygon.boundingRect();
    }

    bool turn_;
    QPointF offset_;
    double angle_ = 0;
    QPointF pressed_;
    QPointF pressedOffset_;
    double pressedAngle_ = 0;
    QRect bounds_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Floor floor(argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("turn"));
    floor.show();
    return QApplication::exec();
}
