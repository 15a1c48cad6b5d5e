#include "backends/win32/window_fonts.h"

#include <utility>

#include "backends/win32/window_support.h"

namespace ortelo::win32 {

WindowFonts::WindowFonts(UINT dpi)
    : dpi_(dpi),
      text_(MakeFont(800, dpi, FW_NORMAL, false, DEFAULT_CHARSET, L"MS Shell Dlg")),
      button_(MakeFont(825, dpi, FW_BOLD, false, RUSSIAN_CHARSET, L"MS Sans Serif")),
      title_(MakeFont(975, dpi, FW_BOLD, false, RUSSIAN_CHARSET, L"MS Sans Serif")),
      link_(MakeFont(825, dpi, FW_NORMAL, true, RUSSIAN_CHARSET, L"MS Sans Serif")) {}

WindowFonts::~WindowFonts() {
    Release();
}

WindowFonts::WindowFonts(WindowFonts&& other) noexcept {
    *this = std::move(other);
}

WindowFonts& WindowFonts::operator=(WindowFonts&& other) noexcept {
    if (this != &other) {
        Release();
        dpi_ = other.dpi_;
        text_ = std::exchange(other.text_, nullptr);
        button_ = std::exchange(other.button_, nullptr);
        title_ = std::exchange(other.title_, nullptr);
        link_ = std::exchange(other.link_, nullptr);
    }
    return *this;
}

void WindowFonts::Release() {
    for (HFONT font : {text_, button_, title_, link_}) {
        if (font != nullptr) {
            DeleteObject(font);
        }
    }
    text_ = button_ = title_ = link_ = nullptr;
}

}  // namespace ortelo::win32
