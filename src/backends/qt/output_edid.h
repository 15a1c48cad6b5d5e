#pragma once
// The EDID blocks the X server holds for the monitors on its RandR outputs.

#include <map>
#include <string>
#include <vector>

namespace ortelo::qt {

// Each RandR output that has an "EDID" property, by the output's name (which Qt gives the screen on it), with
// the whole property: the base block and any extension blocks. Nothing off X11, or where RandR is missing.
std::map<std::string, std::vector<unsigned char>> OutputEdids();

}  // namespace ortelo::qt
