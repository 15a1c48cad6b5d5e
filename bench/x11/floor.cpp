// x11_floor: the least a Qt program must do for this ruler dragged on X as it is drawn today: one screen-sized
// frameless window that stays on top, cut by setMask to the ruler's shape, which a left drag moves (or, after
// R, turns about its vertex), and one repaint of the exact face per move. The face is the core's, taken once
// per state (a moving drag only displaces it; a turning drag takes each new pointer place's face once and
// draws it again whenever the pointer comes back there): what x11_move_driver measures here is the platform's
// share of a move, with the same pixels the ruler shows. Shift and a click drop a mark as on the ruler.
//
//   x11_floor [--set ID=TEXT]...     the dialog's fields as typed, then applied, before the first face

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <unordered_map>

#include "core/input.h"
#include "drawn_face.h"

namespace ortelo::bench {
namespace {

class Floor : public QWidget {
  public:
    explicit Floor(const QStringList& arguments)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint), face_(FieldsOf(arguments)) {
        setWindowTitle(QStringLiteral("Floor"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        setMouseTracking(true);
        settled_ = face_.Snapshot();
        shown_ = &settled_;
        Reshape();
        ReportLabels(settled_);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->globalPosition().toPoint();
        const int shift = ShiftOf(event->modifiers());
        face_.Press(pressed_, shift);
        dragging_ = shift == 0;
        turns_.clear();  // each face belongs to a pointer place seen from this press
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const QPoint at = event->globalPosition().toPoint();
        if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
            face_.Move(at, 0, ShiftOf(event->modifiers()));  // where a mark would drop
            return;
        }
        if (turning_) {
            auto [turn, added] = turns_.try_emplace((at.x() << 16) ^ at.y());
            if (added) {
                face_.Move(at, kLeftButton, 0);
                turn->second = face_.Snapshot();
            }
            shown_ = &turn->second;
            offset_ = {};
        } else {
            offset_ = at - pressed_;
        }
        Reshape();
        repaint(bounds_);
    }

    // The core follows the drag's end, for the next drag to start from where this one left the ruler.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint at = event->globalPosition().toPoint();
        const int shift = ShiftOf(event->modifiers());
        if (dragging_) {
            face_.Move(at, kLeftButton, shift);
        }
        face_.Release(at, shift);
        // What a turning drag showed last stays; the faces of its pointer places go with the next press.
        settled_ = dragging_ && turning_ ? *shown_ : face_.Snapshot();
        shown_ = &settled_;
        offset_ = {};
        Reshape();
        repaint(bounds_);
        dragging_ = false;
    }

    void keyPressEvent(QKeyEvent* event) override { OnKey(true, event); }
    void keyReleaseEvent(QKeyEvent* event) override { OnKey(false, event); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        face_.Paint(painter, *shown_, offset_, {});
    }

  private:
    static int ShiftOf(Qt::KeyboardModifiers modifiers) { return (modifiers & Qt::ShiftModifier) ? kShiftMask : 0; }

    // R switches between moving and turning; Shift, held, makes a click drop a mark.
    void OnKey(bool down, QKeyEvent* event) {
        if (event->isAutoRepeat()) {
            return;
        }
        if (event->key() == Qt::Key_R) {
            face_.Key(down, kKeyR, 0);
            turning_ = turning_ != down;
        } else if (event->key() == Qt::Key_Shift) {
            face_.Key(down, kKeyShift, down ? kShiftMask : 0);
        }
    }

    void Reshape() {
        setMask(QRegion(shown_->shape.translated(offset_), Qt::OddEvenFill));
        bounds_ = shown_->bounds.translated(offset_).intersected(rect());
    }

    DrawnFace face_;
    FaceSnapshot settled_;
    std::unordered_map<int, FaceSnapshot> turns_;
    const FaceSnapshot* shown_ = nullptr;
    bool turning_ = false;
    bool dragging_ = false;
    QPoint pressed_;
    QPoint offset_;
    QRect bounds_;
};

}  // namespace
}  // namespace ortelo::bench

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ortelo::bench::Floor floor(QApplication::arguments());
    floor.show();
    return QApplication::exec();
}
