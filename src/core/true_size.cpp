#include "core/true_size.h"

#include <algorithm>

namespace ortelo {

namespace {

constexpr double kMillimetresPerInch = 25.4;

bool Sized(const Monitor& monitor) {
    return monitor.widthMillimetres > 0 && monitor.heightMillimetres > 0 && monitor.widthPixels > 0 &&
           monitor.heightPixels > 0 && monitor.dpi > 0;
}

}  // namespace

// The longer side in pixels goes with the longer side in millimetres: a monitor turned to portrait keeps the
// EDID of its landscape self.
Long TrueSizePercent(const Monitor& monitor) {
    if (!Sized(monitor)) {
        return 0;
    }
    const double pixels = std::max(monitor.widthPixels, monitor.heightPixels);
    const double millimetres = std::max(monitor.widthMillimetres, monitor.heightMillimetres);
    const double pixelsPerInch = pixels * kMillimetresPerInch / millimetres;
    return std::max<Long>(1, ToLong(100 * pixelsPerInch / monitor.dpi));
}

}  // namespace ortelo
