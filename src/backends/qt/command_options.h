#pragma once
// The two words a Linux user and a packager's scripts ask any program with, answered before a display is
// opened. Every other command line is the ruler's angle, as on Windows.

#include <optional>

namespace ortelo::qt {

// With "--help" or "--version" as the only argument: prints the usage or the version and gives the exit
// status. Otherwise nothing: the program starts.
std::optional<int> AnswerCommandOption(int argc, const char* const* argv);

}  // namespace ortelo::qt
