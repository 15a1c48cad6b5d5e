/*
 * Builds the whole font set for one DPI at construction, each through MakeFont.
 */
#include "backends/win32/window_fonts.h"

#include "backends/win32/window_support.h"

namespace ortelo::win32 {

// Sizes are hundredths of a point: 825 at 96 DPI gives height -11.
WindowFonts::WindowFonts(UINT dpi)
    : dpi_(dpi),
      text_(MakeFont(800, dpi, FW_NORMAL, false, DEFAULT_CHARSET, L"MS Shell Dlg")),
      button_(MakeFont(825, dpi, FW_BOLD, false, RUSSIAN_CHARSET, L"MS Sans Serif")),
      title_(MakeFont(975, dpi, FW_BOLD, false, RUSSIAN_CHARSET, L"MS Sans Serif")),
      link_(MakeFont(825, dpi, FW_NORMAL, true, RUSSIAN_CHARSET, L"MS Sans Serif")) {}

}  // namespace ortelo::win32
