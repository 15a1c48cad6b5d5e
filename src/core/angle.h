#pragma once

#include "core/numbers.h"

namespace ortelo {

// From 2^23 degrees on a Single holds whole degrees only: a turn by the keys or a drag is lost or coarse, and
// each layout's one step of 360 lands on another direction. An applied angle that large is brought to the
// same direction within one turn, from 0 up to 360; any smaller angle is kept as it is.
Single ReducedAngle(Single angle);

}  // namespace ortelo
