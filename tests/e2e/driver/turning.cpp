#include "turning.h"

#include <cmath>

#include "geometry.h"

namespace e2e {
namespace {

constexpr double kPi = 3.14159265358979;
// A pointer in the vertex's column counts as this far to the side of the press point.
constexpr double kNudge = 0.1;

}  // namespace

std::optional<float> TurnedAngle(const Turn& t) {
    const float px = static_cast<float>(static_cast<double>(t.downX) - t.savedX);
    const float qx = static_cast<float>(static_cast<double>(t.x) - t.savedX);
    const double py = static_cast<double>(t.downY) - t.savedY;
    const double qy = static_cast<double>(t.y) - t.savedY;
    if (px == 0) {
        return std::nullopt;
    }
    const double nudge = qx != 0 ? 0 : px > 0 ? kNudge : -kNudge;
    double change = (std::atan(py / (px + nudge)) - std::atan(qy / (qx + nudge))) / kPi * 180;
    if (px > 0 && qx < 0) {
        change += 180;
    } else if (px < 0 && qx > 0) {
        change -= 180;
    }
    return NormalisedAngle(static_cast<float>(static_cast<double>(t.savedAngle) + static_cast<float>(change)));
}

}  // namespace e2e
