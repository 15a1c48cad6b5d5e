#pragma once
// The display scale at which a centimetre of the ruler is a centimetre on the monitor's glass.

#include "core/numbers.h"
#include "core/platform.h"

namespace ortelo {

// The nearest whole percent to 100 x (the monitor's pixels per physical inch) / (the DPI the ruler is drawn at
// there); 0 where the monitor reports no physical size.
Long TrueSizePercent(const Monitor& monitor);

}  // namespace ortelo
