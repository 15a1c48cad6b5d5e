#pragma once
// The shared state of the ruler: the module-level variables through which the ruler window, the dialog and
// the notification-area code exchange geometry, units and marks. Lengths and positions are twips.

#include <string>
#include <vector>

#include "core/numbers.h"

namespace ortelo {

// The application title: the icon's tip, the title of message boxes, the About box's name.
constexpr char kAppTitle[] = "Ортело";

struct Module1 {
    Single RulerLength = 0;
    Single RulerWidth = 0;
    Single RulerAngle = 0;  // degrees, counter-clockwise on the screen
    Single AngleRad = 0;    // the angle last applied by MeRotate1
    Single VertexX = 0;
    Single VertexY = 0;

    // The snapshot that drags, arrow keys and length handles measure from.
    Single SavedAngle = 0;
    Single SavedX = 0;
    Single SavedY = 0;

    Single UnitsPerTwipX = 0;
    Single UnitsPerTwipY = 0;
    Single UnitsPerTwipAlong = 0;
    Single DivTwipsX = 0;
    Single DivTwipsY = 0;
    Single DivTwipsAlong = 0;
    Long LabelStep = 0;
    Long ScalePercent = 0;

    Integer MarkCount = 0;  // index of the last mark line
    std::vector<Single> MarkOffsets;
    Integer MarkPending = kFalse;

    std::string AppTitle;  // kAppTitle, from the start
};

}  // namespace ortelo
