#pragma once
// Driver commands for the cases that drive the ruler with the pointer and the keys:
//
//   expect-region-twips TPP LENGTH WIDTH X Y ANGLE
//                         the shape is the ruler of exactly this state, in twips and degrees, each a Single
//   turn-angle SAVED_X SAVED_Y SAVED_ANGLE DOWN_X DOWN_Y X Y
//                         prints the angle, a Single written in full, that a turning drag from the press point
//                         DOWN to the pointer X, Y leaves, all in twips
//   checks ID...          "ID=1" for each named button of the dialog that is checked, "ID=0" for the others

#include <optional>

namespace e2e {

// The verdict of one of the commands above; nothing when the command line names none of them.
std::optional<bool> RunInteractionCommand(int argc, wchar_t** argv);

}  // namespace e2e
