#include "core/face_pixel.h"

namespace ortelo {

int FacePixel(Single twips, Single twipsPerPixel) {
    const double value = twips / static_cast<double>(twipsPerPixel);
    // The native calls take 32-bit coordinates but misdraw far beyond the screen; nothing out there can show.
    constexpr double kFar = 1 << 26;
    if (!(value > -kFar)) {
        return static_cast<int>(-kFar);
    }
    if (!(value < kFar)) {
        return static_cast<int>(kFar);
    }
    // Half away from zero, as std::lround, without its library call: this runs four times a line, and a face at
    // a small scale has a hundred thousand lines. The rest is exact, the value being far below 2^52.
    const int whole = static_cast<int>(value);
    const double rest = value - whole;
    return rest >= 0.5 ? whole + 1 : rest <= -0.5 ? whole - 1 : whole;
}

}  // namespace ortelo
