#pragma once
// The notification icon's tip: the first 63 characters of the title, as the system's 64-unit tip field holds
// them with its closing NUL.

#include <string>
#include <string_view>

namespace ortelo {

// Characters are counted as the system counts them, in UTF-16 units: a character beyond the basic plane takes
// two. A character that would not fit whole is left out, never cut in half.
constexpr std::size_t kTrayTipUnits = 63;

std::string TrayTip(std::string_view title);

}  // namespace ortelo
