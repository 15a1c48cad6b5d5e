#include "ruler/scale_walk.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ortelo {

namespace {

// Inside one binade [2^e, 2^(e+1)) a Single is a multiple of its unit in the last place, and a sum that stays
// below the binade's top rounds to such a multiple: which one depends only on the step and on whether the
// position is an odd or an even multiple, and only where the step ends exactly half-way between two of them.
// There the sum goes to the even one, so a step that lands inside the binade leaves an even position, and every
// step after it advances by the same amount until a sum reaches the top.
ScalePass ForwardPassReaching(Single step, double limit) {
    ScalePass pass{0, 0};
    constexpr int kNoBinade = std::numeric_limits<int>::min();  // ilogb gives it for no positive number
    int landedIn = kNoBinade;  // the binade of the last step that started and ended in one
    while (pass.x < limit) {
        const Single next = NextPass(pass.x, step);
        if (next == pass.x) {
            return pass;  // the step is below half a unit in the last place
        }
        const double advance = static_cast<double>(next) - pass.x;
        const int binade = std::ilogb(next);
        const bool inside = pass.x > 0 && std::ilogb(pass.x) == binade;
        const bool steady = inside && landedIn == binade;
        landedIn = inside ? binade : kNoBinade;
        pass = {next, pass.k + 1};
        if (!steady) {
            continue;
        }
        // Steps from `next` may be taken while their sums stay below the binade's top and their results below
        // the limit; one step of margin each way keeps the estimate on the safe side of both.
        const double top = std::ldexp(1.0, binade + 1);
        const double byTop = std::floor((top - step - static_cast<double>(next)) / advance) - 1;
        const double byLimit = std::floor((limit - static_cast<double>(next)) / advance) - 1;
        const double steps = std::min(byTop, byLimit);
        if (steps > 0) {
            pass = {ToSingle(next + steps * advance), pass.k + static_cast<long long>(steps)};
        }
    }
    return pass;
}

}  // namespace

// Rounding to nearest is symmetric about 0, so a backward walk is the forward one mirrored.
ScalePass FirstPassReaching(Single majorStep, double limit) {
    if (majorStep >= 0) {
        return ForwardPassReaching(majorStep, limit);
    }
    const ScalePass mirrored = ForwardPassReaching(-majorStep, -limit);
    return {ToSingle(0.0 - mirrored.x), mirrored.k};
}

}  // namespace ortelo
