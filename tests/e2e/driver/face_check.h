#pragma once
// Looks for the start-up face of the ruler (centimetres at 100 %) in a screenshot: the ticks along both long
// edges where the scale puts them, a label at every inner major tick, plain face between the labels, and
// nothing of the window outside its shape.

#include <iosfwd>

#include "geometry.h"
#include "gray_image.h"

namespace e2e {

// Prints one line per finding; true when everything was where it belongs.
bool CheckStartFace(const GrayImage& image, const Placement& placement, std::ostream& out);

}  // namespace e2e
