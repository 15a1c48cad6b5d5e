#pragma once
// The parameters dialog as designed: every control with its place in twips and its caption. Places inside a
// frame are relative to the frame. Backends build their native controls from this table.

#include <array>

#include "core/forms.h"
#include "core/numbers.h"
#include "core/units.h"
#include "dialog/form2.h"

namespace ortelo {

// Control identifiers, shared by every backend and by the tests that read the dialog from outside.
enum ControlId : int {
    kNoParent = 0,
    kFrame1 = 900,  // "Расположение "
    kFrame2,        // "Шкала "
    kFrame3,        // "Действие "
    kFrame4,        // "Масштаб, % "
    kLabel1 = 950,  // Label1(0..4): field names
    kLabel2 = 960,  // Label2(0..4): unit suffixes
    kText1 = 1000,  // Text1(0..4): length, width, vertex X, vertex Y, angle
    kText2 = 1010,  // scale percent
    kCommand1 = 1020,
    kCommand2 = 1021,
    kOption1 = 1030,  // Option1(0..5): units
    kOption2 = 1040,  // Option2(0..1): Move, Rotate
};

// The fields that take numbers: Text1(0..4) and the scale.
constexpr bool IsNumberField(int id) {
    return (id >= kText1 && id < kText1 + kText1Count) || id == kText2;
}

// The options: Option1(0..5), the units, and Option2(0..1), the mode.
constexpr bool IsOption1(int id) {
    return id >= kOption1 && id < kOption1 + kOption1Count;
}
constexpr bool IsOption2(int id) {
    return id >= kOption2 && id < kOption2 + kOption2Count;
}

struct ControlLayout {
    ControlKind kind;
    int id;
    int parent;
    Long left;
    Long top;
    Long width;  // 0 for a label that sizes itself to its caption
    Long height;
    const char* caption;
};

constexpr Long kForm2Width = 4980;
constexpr Long kForm2Height = 3795;
constexpr const char* kForm2Caption = "Параметры линейки";
constexpr int kText2MaxLength = 3;
constexpr Long kMostScalePercent = 999;  // all that three digits show
constexpr Long kLabelHeight = 195;

// In tab order where the dialog has one: the first focusable control takes the focus at the first showing.
constexpr std::array<ControlLayout, 30> kForm2Layout = {{
    {ControlKind::Button, kCommand2, kNoParent, 2550, 3240, 1635, 435, "Применить"},
    {ControlKind::Button, kCommand1, kNoParent, 795, 3240, 1635, 435, "ОК"},
    {ControlKind::Frame, kFrame2, kNoParent, 60, 60, 1335, 2175, "Шкала "},
    {ControlKind::Option, kOption1 + 0, kFrame2, 180, 240, 1035, 315, kUnits[0].caption.data()},
    {ControlKind::Option, kOption1 + 1, kFrame2, 180, 540, 1035, 315, kUnits[1].caption.data()},
    {ControlKind::Option, kOption1 + 2, kFrame2, 180, 840, 1035, 315, kUnits[2].caption.data()},
    {ControlKind::Option, kOption1 + 3, kFrame2, 180, 1140, 1035, 315, kUnits[3].caption.data()},
    {ControlKind::Option, kOption1 + 4, kFrame2, 180, 1440, 1035, 315, kUnits[4].caption.data()},
    {ControlKind::Option, kOption1 + 5, kFrame2, 180, 1740, 1035, 315, kUnits[5].caption.data()},
    {ControlKind::Frame, kFrame4, kNoParent, 60, 2340, 1335, 735, "Масштаб, % "},
    {ControlKind::TextBox, kText2, kFrame4, 240, 240, 855, 345, ""},
    {ControlKind::Frame, kFrame1, kNoParent, 1500, 60, 3135, 2175, "Расположение "},
    {ControlKind::Label, kLabel1 + 0, kFrame1, 180, 300, 0, kLabelHeight, "Длина"},
    {ControlKind::TextBox, kText1 + 0, kFrame1, 1380, 240, 915, 315, ""},
    {ControlKind::Label, kLabel2 + 0, kFrame1, 2400, 300, 0, kLabelHeight, kUnits[0].caption.data()},
    {ControlKind::Label, kLabel1 + 1, kFrame1, 180, 660, 0, kLabelHeight, "Ширина"},
    {ControlKind::TextBox, kText1 + 1, kFrame1, 1380, 600, 915, 315, ""},
    {ControlKind::Label, kLabel2 + 1, kFrame1, 2400, 660, 0, kLabelHeight, kUnits[0].caption.data()},
    {ControlKind::Label, kLabel1 + 2, kFrame1, 180, 1020, 0, kLabelHeight, "X вершины"},
    {ControlKind::TextBox, kText1 + 2, kFrame1, 1380, 960, 915, 315, ""},
    {ControlKind::Label, kLabel2 + 2, kFrame1, 2400, 1020, 0, kLabelHeight, kUnits[0].caption.data()},
    {ControlKind::Label, kLabel1 + 3, kFrame1, 180, 1380, 0, kLabelHeight, "Y вершины"},
    {ControlKind::TextBox, kText1 + 3, kFrame1, 1380, 1320, 915, 315, ""},
    {ControlKind::Label, kLabel2 + 3, kFrame1, 2400, 1380, 0, kLabelHeight, kUnits[0].caption.data()},
    {ControlKind::Label, kLabel1 + 4, kFrame1, 180, 1740, 0, kLabelHeight, "Угол наклона"},
    {ControlKind::TextBox, kText1 + 4, kFrame1, 1380, 1680, 915, 315, ""},
    {ControlKind::Label, kLabel2 + 4, kFrame1, 2400, 1740, 0, kLabelHeight, "°"},
    {ControlKind::Frame, kFrame3, kNoParent, 1500, 2340, 3135, 735, "Действие "},
    {ControlKind::Option, kOption2 + 1, kFrame3, 1860, 300, 1155, 255, "Вращать"},
    {ControlKind::Option, kOption2 + 0, kFrame3, 240, 300, 1455, 255, "Перемещать"},
}};

}  // namespace ortelo
