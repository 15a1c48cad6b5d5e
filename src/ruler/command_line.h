#pragma once

#include <string_view>

#include "core/numbers.h"

namespace ortelo {

// The start angle carried by the command line: one pair of enclosing double quotes is dropped, then the
// leading number is read. An angle that a Single cannot hold starts the ruler at 0.
Single ReadStartAngle(std::string_view argument);

}  // namespace ortelo
