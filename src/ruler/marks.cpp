#include <cmath>

#include "ruler/form3.h"
#include "ruler/program.h"

namespace ortelo {

namespace {

// A mark runs straight across the ruler from the point at its distance along the edge through the vertex.
void LayOutMark(LineControl& line, Single distance, const Module1& m) {
    const double c = std::cos(static_cast<double>(m.AngleRad));
    const double s = std::sin(static_cast<double>(m.AngleRad));
    line.x1 = ToSingle(distance * c + m.VertexX);
    line.y1 = ToSingle(m.VertexY - distance * s);
    line.x2 = ToSingle(m.RulerWidth * s + line.x1);
    line.y2 = ToSingle(m.RulerWidth * c + line.y1);
}

}  // namespace

void Form3::MeMarksUpdate() {
    const Module1& m = program_.m;
    for (std::size_t i = Line1.size() - 1; i >= 1; --i) {
        LayOutMark(Line1[i], m.MarkOffsets[i], m);
    }
    program_.platform.Refresh(FormId::Ruler);
}

}  // namespace ortelo
