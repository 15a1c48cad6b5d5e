#include "dialog/form2.h"
#include "ruler/form3.h"

namespace ortelo {

// Every write runs the field's change handler, so the state ends up holding exactly what the fields show.
void Form3::MeTextUpdate() {
    MeAxisFactors();
    WriteAlongAxisFields();
    Module1& m = session_.m;
    std::array<TextBox, kText1Count>& fields = dialog_.Text1;
    const char separator = session_.platform.DecimalSeparator();
    fields[2].SetText(NumberText(ToSingle(static_cast<double>(m.UnitsPerTwipX) * m.VertexX), separator));
    fields[3].SetText(NumberText(ToSingle(static_cast<double>(m.UnitsPerTwipY) * m.VertexY), separator));
    fields[4].SetText(NumberText(m.RulerAngle, separator));
}

// The length and the width, in the unit along the ruler's axis.
void Form3::WriteAlongAxisFields() {
    Module1& m = session_.m;
    std::array<TextBox, kText1Count>& fields = dialog_.Text1;
    const char separator = session_.platform.DecimalSeparator();
    fields[0].SetText(NumberText(ToSingle(static_cast<double>(m.UnitsPerTwipAlong) * m.RulerLength), separator));
    fields[1].SetText(NumberText(ToSingle(static_cast<double>(m.RulerWidth) * m.UnitsPerTwipAlong), separator));
}

}  // namespace ortelo
