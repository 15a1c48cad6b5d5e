#include "core/angle.h"

#include <cmath>

namespace ortelo {

namespace {

constexpr double kWholeDegreesOnly = 8388608;  // 2^23

}  // namespace

Single ReducedAngle(Single angle) {
    if (!(std::fabs(angle) >= kWholeDegreesOnly) || std::isinf(angle)) {
        return angle;
    }
    // fmod is exact, and a Single's whole degrees are exact in a Double.
    const double turn = std::fmod(static_cast<double>(angle), 360.0);
    return ToSingle(turn < 0 ? turn + 360 : turn);
}

}  // namespace ortelo
