#pragma once
// The ruler's corners, worked out here apart from the program so that a mistake shared by both cannot hide:
// the program's window shape must equal this polygon exactly. Single (float) where the ruler stores a value,
// Double arithmetic in between, half-to-even rounding to whole twips and pixels.

#include <array>
#include <cstdint>

namespace e2e {

struct Placement {
    float length;
    float width;
    float angle;
    float vertexX;
    float vertexY;
    float twipsPerPixel;
};

struct Point {
    std::int32_t x;
    std::int32_t y;
};

// The ruler as every start lays it out: 10 cm by 2 cm, centred on the screen, turned by the given angle.
Placement StartPlacement(int screenWidthPx, int screenHeightPx, float twipsPerPixel, float angle);

// The ruler whose dialog fields read these numbers in centimetres and degrees, as the fields store them: each
// number divided by the Single factor of 1/567 centimetres per twip, the quotient a Single.
Placement FromCentimetres(double length,
                          double width,
                          double angle,
                          double vertexX,
                          double vertexY,
                          float twipsPerPixel);

// One step each way, so that -400 stays -40 and 800 becomes 440.
float NormalisedAngle(float angle);

// The angle in radians as the ruler keeps it: a Single.
float AngleRadians(float angle);

// Vertex, far end of the vertex's long edge, far corner, the vertex's neighbour across the width.
std::array<Point, 4> CornerTwips(const Placement& placement);
std::array<Point, 4> CornerPixels(const Placement& placement);

}  // namespace e2e
