/*
 * Makes the fonts for one DPI and carries a window over to another, fonts first, size last.
 */
#include "backends/win32/window_fonts.h"

#include <utility>

#include "backends/win32/dpi.h"
#include "backends/win32/window_support.h"

namespace ortelo::win32 {

// At 96 DPI, 825 gives 825 * 96 / 7200 = 11 pixels.
WindowFonts::WindowFonts(UINT dpi)
    : dpi_(dpi),
      text_(MakeFont(800, dpi, FW_NORMAL, false, DEFAULT_CHARSET, L"MS Shell Dlg")),
      button_(MakeFont(825, dpi, FW_BOLD, false, RUSSIAN_CHARSET, L"MS Sans Serif")),
      title_(MakeFont(975, dpi, FW_BOLD, false, RUSSIAN_CHARSET, L"MS Sans Serif")),
      link_(MakeFont(825, dpi, FW_NORMAL, true, RUSSIAN_CHARSET, L"MS Sans Serif")) {}

void Rescale(HWND window,
             WindowFonts& fonts,
             const std::function<void()>& layOut,
             DesignSize design,
             UINT dpi,
             const RECT& suggested) {
    // The controls hold the old handles until layOut replaces them, so the old set lives to the
    // end of the call.
    const WindowFonts previous = std::exchange(fonts, WindowFonts(dpi));
    layOut();
    // Only the suggested corner is taken; the size is worked out from the design below.
    SetWindowPos(window, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetClientSize(window, PixelsAtDpi(design.width, dpi), PixelsAtDpi(design.height, dpi));
}

}  // namespace ortelo::win32
