#pragma once
// The fonts of the parameters dialog and the About box, made for one DPI. A window whose DPI changes gets a new
// set, hands it to its controls, and only then lets the old one go. A font that cannot be made leaves its
// controls the system's font (FontOrDefault).

#include <windows.h>

#include <functional>

#include "backends/win32/handles.h"
#include "core/numbers.h"

namespace ortelo::win32 {

class WindowFonts {
  public:
    WindowFonts() = default;
    explicit WindowFonts(UINT dpi);

    UINT Dpi() const { return dpi_; }
    HFONT Text() const { return text_.get(); }      // labels, fields, options and frames
    HFONT Button() const { return button_.get(); }  // the buttons, bold
    HFONT Title() const { return title_.get(); }    // the About box's title
    HFONT Link() const { return link_.get(); }      // the About box's address, underlined

  private:
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    Font text_;
    Font button_;
    Font title_;
    Font link_;
};

// A window's client area as designed, in twips.
struct DesignSize {
    Long width;
    Long height;
};

// A window taken to another DPI gets fonts made for it, its controls laid out again from the design (layOut),
// and the design's client area at the new DPI, where the system suggests. The old fonts go once no control
// uses them.
void Rescale(HWND window,
             WindowFonts& fonts,
             const std::function<void()>& layOut,
             DesignSize design,
             UINT dpi,
             const RECT& suggested);

}  // namespace ortelo::win32
