#pragma once
// The fonts of the parameters dialog and the About box, made for one DPI. A window whose DPI changes gets a new
// set, hands it to its controls, and only then lets the old one go.

#include <windows.h>

namespace ortelo::win32 {

class WindowFonts {
  public:
    WindowFonts() = default;
    explicit WindowFonts(UINT dpi);
    ~WindowFonts();
    WindowFonts(WindowFonts&& other) noexcept;
    WindowFonts& operator=(WindowFonts&& other) noexcept;
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;

    UINT Dpi() const { return dpi_; }
    HFONT Text() const { return text_; }      // labels, fields, options and frames
    HFONT Button() const { return button_; }  // the buttons, bold
    HFONT Title() const { return title_; }    // the About box's title
    HFONT Link() const { return link_; }      // the About box's address, underlined

  private:
    void Release();

    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    HFONT text_ = nullptr;
    HFONT button_ = nullptr;
    HFONT title_ = nullptr;
    HFONT link_ = nullptr;
};

}  // namespace ortelo::win32
