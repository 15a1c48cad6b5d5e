/*
 * Builds a ruler placement in twips and turns it into four corners, first in whole twips and then
 * in device pixels. CornerTwips takes its angle through AngleRadians, which wraps it with
 * NormalisedAngle first; CornerPixels starts from the finished twip corners. Each cast to Single
 * or rounding is a step of the result, so moving one can shift a corner by a pixel.
 */
#include "geometry.h"

#include <cmath>

namespace e2e {
namespace {

// A little below full-precision pi: the value the ruler has always turned with.
constexpr double kPi = 3.14159265358979;

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4; std::lround would give 3 for the
// first.
std::int32_t RoundHalfEven(double value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

}  // namespace

Placement StartPlacement(int screenWidthPx, int screenHeightPx, float twipsPerPixel, float angle) {
    const float length = 5670;
    const float width = 1134;
    const double screenWidth = static_cast<double>(screenWidthPx) * twipsPerPixel;
    const double screenHeight = static_cast<double>(screenHeightPx) * twipsPerPixel;
    return {length,
            width,
            angle,
            static_cast<float>((screenWidth - length) / 2),
            static_cast<float>((screenHeight - width) / 2),
            twipsPerPixel};
}

Placement FromCentimetres(double length,
                          double width,
                          double angle,
                          double vertexX,
                          double vertexY,
                          float twipsPerPixel) {
    // Narrowed to a Single and then widened, so the factor's rounding error carries into each
    // quotient.
    const double centimetresPerTwip = static_cast<float>(1.0 / 567);
    const auto twips = [=](double centimetres) { return static_cast<float>(centimetres / centimetresPerTwip); };
    return {twips(length), twips(width), static_cast<float>(angle), twips(vertexX), twips(vertexY), twipsPerPixel};
}

float NormalisedAngle(float angle) {
    if (angle < 0) {
        angle = static_cast<float>(static_cast<double>(angle) + 360);
    }
    // Strictly greater, so exactly 360 stays 360.
    if (angle > 360) {
        angle = static_cast<float>(static_cast<double>(angle) - 360);
    }
    return angle;
}

float AngleRadians(float angle) {
    return static_cast<float>(static_cast<double>(NormalisedAngle(angle)) / 180 * kPi);
}

std::array<Point, 4> CornerTwips(const Placement& p) {
    const double radians = AngleRadians(p.angle);
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double wc = static_cast<float>(p.length * c);
    const double ws = static_cast<float>(p.length * s);
    const double hs = static_cast<float>(p.width * s);
    const double hc = static_cast<float>(p.width * c);
    const double x = p.vertexX;
    const double y = p.vertexY;
    // Screen y grows downwards, hence the minus before ws. With length 5670, width 1134, angle 90
    // and the vertex at 0,0 the corners are 0,0, then 0,-5670, then 1134,-5670, then 1134,0.
    return {{{RoundHalfEven(x), RoundHalfEven(y)},
             {RoundHalfEven(x + wc), RoundHalfEven(y - ws)},
             {RoundHalfEven(x + wc + hs), RoundHalfEven(y - ws + hc)},
             {RoundHalfEven(x + hs), RoundHalfEven(y + hc)}}};
}

std::array<Point, 4> CornerPixels(const Placement& p) {
    std::array<Point, 4> corners = CornerTwips(p);
    for (Point& corner : corners) {
        // Divides the already rounded twips: at 15 twips per pixel, 22.5 becomes 22 and then pixel
        // 1, where a single rounding would give 2.
        corner = {RoundHalfEven(corner.x / static_cast<double>(p.twipsPerPixel)),
                  RoundHalfEven(corner.y / static_cast<double>(p.twipsPerPixel))};
    }
    return corners;
}

}  // namespace e2e
