#pragma once
// Where a coordinate of the face, in twips, falls on the screen's pixels.

#include <cmath>

#include "core/numbers.h"

namespace ortelo {

// The pixel a coordinate in twips falls on, the nearest halves away from zero; far beyond the screen, a bound
// the native drawing calls still draw right.
int FacePixel(Single twips, Single twipsPerPixel);

// FacePixel for one pixel size, by a product with the size's inverse instead of a quotient: a face at a small
// scale has a hundred thousand lines, four coordinates each, at every move. The product lies within a few units
// in the last place of the quotient, so the two can only round apart at a value that close to a half; there the
// quotient decides, and so it does far out, where FacePixel clamps.
class FacePixels {
  public:
    explicit FacePixels(Single twipsPerPixel)
        : twipsPerPixel_(twipsPerPixel), pixelsPerTwip_(1 / static_cast<double>(twipsPerPixel)) {}

    Single TwipsPerPixel() const { return twipsPerPixel_; }

    int operator()(Single twips) const {
        const double value = static_cast<double>(twips) * pixelsPerTwip_;
        // The nearest whole number by the double's own rounding, to even at a half: a half is within the hair,
        // where the quotient decides anyway. Three operations where taking the whole part and the rest apart was a
        // chain of eight, four times a line.
        const double nearest = (value + kRounder) - kRounder;
        if (!(value > -kNear && value < kNear) || !(std::abs(value - nearest) < 0.5 - kHair)) {
            return FacePixel(twips, twipsPerPixel_);
        }
        return static_cast<int>(nearest);
    }

  private:
    // Below 2^25 a unit in the last place is at most 2^-27, far less than the hair.
    static constexpr double kNear = 1 << 25;
    static constexpr double kHair = 1.0 / (1 << 20);
    // Added to a value below 2^51, it leaves no bit below the units: 1.5 * 2^52.
    static constexpr double kRounder = 6755399441055744.0;

    Single twipsPerPixel_;
    double pixelsPerTwip_;
};

}  // namespace ortelo
