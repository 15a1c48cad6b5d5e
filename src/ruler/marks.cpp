// Red mark lines across the ruler: begun with Shift, placed by the pointer, fixed by a click, and kept at
// their distance along the ruler through every later move and turn.

#include <cmath>
#include <limits>

#include "ruler/form3.h"

namespace ortelo {

namespace {

// A mark runs straight across the ruler from the point at its distance along the edge through the vertex.
struct Axis {
    double c;
    double s;
};

Axis AxisOf(const Module1& m) {
    return {std::cos(static_cast<double>(m.AngleRad)), std::sin(static_cast<double>(m.AngleRad))};
}

// A vertex and a distance each near the largest Single can sum beyond it; such a line lies far off the screen
// either way, and stays a number.
void LayOutMark(LineControl& line, Single distance, const Module1& m, Axis axis) {
    const double c = axis.c;
    const double s = axis.s;
    line.x1 = SaturatedSingle(distance * c + m.VertexX);
    line.y1 = SaturatedSingle(m.VertexY - distance * s);
    line.x2 = SaturatedSingle(m.RulerWidth * s + line.x1);
    line.y2 = SaturatedSingle(m.RulerWidth * c + line.y1);
}

}  // namespace

void Form3::BeginMark() {
    Module1& m = session_.m;
    // The count is a 16-bit Integer: one mark more than it can count is refused rather than wrapping round.
    if (m.MarkCount == std::numeric_limits<Integer>::max()) {
        return;
    }
    m.MarkCount = static_cast<Integer>(m.MarkCount + 1);
    m.MarkOffsets.resize(static_cast<std::size_t>(m.MarkCount) + 1, 0);
    LineControl line = Line1[0];
    line.visible = true;
    Line1.push_back(line);
    m.MarkPending = kTrue;
}

// The mark's distance is the signed projection of the pointer, seen from the vertex, onto the ruler's axis.
void Form3::PlaceMark(Single x, Single y) {
    Module1& m = session_.m;
    const Single dx = ToSingle(static_cast<double>(x) - m.VertexX);
    const double dy = static_cast<double>(y) - m.VertexY;
    // Straight above or below the vertex the slope has no value.
    const double direction = dx > 0   ? -std::atan(dy / dx)
                             : dx < 0 ? kPi - std::atan(dy / dx)
                             : dy < 0 ? kPi / 2
                                      : -kPi / 2;
    const Single difference = ToSingle(m.AngleRad - direction);
    const std::size_t index = static_cast<std::size_t>(m.MarkCount);
    m.MarkOffsets[index] =
        SaturatedSingle(std::sqrt(dx * static_cast<double>(dx) + dy * dy) * std::cos(static_cast<double>(difference)));
    LayOutMark(Line1[index], m.MarkOffsets[index], m, AxisOf(m));
    Repaint();
}

// The template line waits off the screen until a mark copies it.
void Form3::ParkTemplateLine() {
    constexpr Single kParked = -100;
    LineControl& parked = Line1[0];
    parked.x1 = kParked;
    parked.x2 = kParked;
    parked.y1 = kParked;
    parked.y2 = kParked;
}

void Form3::MeMarksClear() {
    Module1& m = session_.m;
    Line1.resize(1);
    m.MarkCount = 0;
    m.MarkOffsets.assign(1, 0);
    ParkTemplateLine();
    m.MarkPending = kFalse;
    // Nothing is laid out again, but the removed lines must leave the screen.
    Repaint();
}

void Form3::MeMarksUpdate() {
    const Module1& m = session_.m;
    const Axis axis = AxisOf(m);
    for (std::size_t i = Line1.size() - 1; i >= 1; --i) {
        LayOutMark(Line1[i], m.MarkOffsets[i], m, axis);
    }
    Repaint();
}

}  // namespace ortelo
