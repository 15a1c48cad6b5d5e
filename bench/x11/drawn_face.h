#pragma once
// The ruler's face as the core lays it out on this screen, in the program's own label font, taken once per
// state and kept in pixels, to be drawn again at any offset: what a program that draws the same picture and
// nothing more does per move. The core runs on the headless platform; only its drawing calls and shape are
// taken from it.

#include <QPainter>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QStaticText>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ortelo::bench {

// One state's face: lines in 16-bit pixels (a ruler's face on the screen reaches no further), labels, marks.
struct FaceSnapshot {
    struct Stroke {
        std::int16_t x1, y1, x2, y2;
        std::uint8_t pen;
    };
    struct Label {
        std::int16_t x, y;
        std::uint32_t text;  // index into the labels' laid-out texts
    };
    std::vector<Stroke> strokes;
    std::vector<Label> labels;
    std::vector<QLine> marks;
    QPolygon shape;  // the window's shape, in pixels of the screen
    QRect bounds;    // the shape's box with the outline's reach
};

// "labels N" on the standard output: a comparison of screenshots allows for their anti-aliasing.
void ReportLabels(const FaceSnapshot& face);

// The fields a command line sets, each as "--set ID=TEXT".
std::vector<std::pair<int, std::string>> FieldsOf(const QStringList& arguments);

class DrawnFace {
  public:
    // The ruler started on the primary screen, then the dialog's fields set as typed (control ID, text) and
    // applied when any are.
    explicit DrawnFace(const std::vector<std::pair<int, std::string>>& fields);
    ~DrawnFace();

    FaceSnapshot Snapshot();
    // The pointer and the keys, in pixels of the screen and the core's shift masks.
    void Press(QPoint at, int shift);
    void Move(QPoint at, int buttons, int shift);
    void Release(QPoint at, int shift);
    void Key(bool down, int keyCode, int shift);
    // Paints the face displaced by the offset (pixels), into its displaced bounds, with the window's top-left
    // corner at the origin on the screen.
    void Paint(QPainter& painter, const FaceSnapshot& face, QPoint offset, QPoint origin) const;

  private:
    struct Core;
    std::unique_ptr<Core> core_;
    std::vector<QStaticText> texts_;
    std::unordered_map<std::string, std::uint32_t> textIndex_;
};

}  // namespace ortelo::bench
