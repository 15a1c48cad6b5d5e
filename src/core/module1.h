#pragma once
// The shared state of the ruler: the module-level variables through which the ruler window, the dialog and
// the notification-area code exchange geometry, units and marks. Lengths and positions are twips.

#include <string>
#include <vector>

#include "core/numbers.h"

namespace ortelo {

// The application title: the icon's tip, the title of message boxes, the About box's name.
constexpr char kAppTitle[] = "Ортело";

// The geometry starts at zero, as its holder makes it: the dialog's load shows and draws it before the ruler's own
// load sets it. The rest is set by the two loads before anything reads it.
struct Module1 {
    Single RulerLength = 0;
    Single RulerWidth = 0;
    Single RulerAngle = 0;  // degrees, counter-clockwise on the screen
    Single AngleRad = 0;    // the angle last applied by MeRotate1
    Single VertexX = 0;
    Single VertexY = 0;

    // The snapshot that drags, arrow keys and length handles measure from.
    Single SavedAngle;
    Single SavedX;
    Single SavedY;

    Single UnitsPerTwipX;
    Single UnitsPerTwipY;
    Single UnitsPerTwipAlong;
    Single DivTwipsX;
    Single DivTwipsY;
    Single DivTwipsAlong;
    Long LabelStep;
    Long ScalePercent;

    Integer MarkCount;  // index of the last mark line
    std::vector<Single> MarkOffsets;
    Integer MarkPending;

    std::string AppTitle;  // kAppTitle, from the start
};

}  // namespace ortelo
