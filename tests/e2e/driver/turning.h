#pragma once
// The angle a turning drag leaves the ruler at, worked out apart from the program: the turn from the direction
// of the press point to the direction of the pointer, both seen from the saved vertex, counter-clockwise on the
// screen, added to the saved angle. Arctangents of slopes as the ruler takes them, Singles where it keeps them.

#include <optional>

namespace e2e {

struct Turn {
    float savedX, savedY, savedAngle;  // the snapshot taken before the press, twips and degrees
    float downX, downY;                // the press point, twips
    float x, y;                        // the pointer, twips
};

// Normalised as the ruler normalises it, so that it is the value the angle field shows. Nothing for a press
// straight above or below the vertex, where the ruler's turn has no slope to start from.
std::optional<float> TurnedAngle(const Turn& turn);

}  // namespace e2e
