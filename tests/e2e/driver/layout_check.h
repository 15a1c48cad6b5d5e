#pragma once
// Whether a dialog of the program lays out its design at a DPI: every control at its designed place and size
// and the client area its designed size, worked out here apart from the program. A label's width is its
// caption's, which this check cannot measure from another process: it only has to be there.

#include <windows.h>

#include <iosfwd>

namespace e2e {

bool DialogLaidOutAt(HWND dialog, int dpi, std::ostream& out);
bool AboutLaidOutAt(HWND about, int dpi, std::ostream& out);

}  // namespace e2e
