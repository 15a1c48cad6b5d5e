#pragma once
// The dialog's fields read back as their change handlers read them, against the ruler the program holds and
// shows.

#include <string>

#include "app/program.h"

namespace ortelo::stress {

// Empty while the fields agree, else what differs. The fields always give the state, the angle up to whole
// turns (a layout folds it without rewriting the field), the length but while a drag of the far end runs (it
// rewrites the field on the release). laidOutSinceTyped: nothing typed or pasted into a field is still waiting
// for a layout, so the shape on the screen must be the one the fields describe too.
std::string FieldsDisagree(const Program& program, bool laidOutSinceTyped);

}  // namespace ortelo::stress
