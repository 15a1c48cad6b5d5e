#pragma once
// The text of the program's pixel maps, built into it from the resources folder.

#include <string_view>

namespace ortelo::qt {

// The pixel map of that name ("icon_32", "rotate_pointer"), or an empty text.
std::string_view PictureText(std::string_view name);

}  // namespace ortelo::qt
