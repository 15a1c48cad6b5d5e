#pragma once
// The major passes of the scale lie at Single positions: 0, then each one the previous plus the major step,
// rounded to Single. Far from the vertex the rounding makes the positions coarse and uneven, so a pass there is
// found by following the same roundings, binade by binade, rather than by a formula of its own.

#include "core/numbers.h"

namespace ortelo {

struct ScalePass {
    Single x;     // its position along the axis, twips from the vertex
    long long k;  // how many passes came before it
};

// The position that follows x.
inline Single NextPass(Single x, Single majorStep) {
    return ToSingle(static_cast<double>(x) + majorStep);
}

// The first pass, walking from 0 with a step of either sign, that lies at or beyond `limit` in the step's
// direction; or, where the positions stop advancing first, the pass at which they stop. Exactly the pass that
// stepping through every one of them reaches, in a few dozen steps however far away it lies.
ScalePass FirstPassReaching(Single majorStep, double limit);

}  // namespace ortelo
