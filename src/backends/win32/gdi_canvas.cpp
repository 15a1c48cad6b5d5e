#include "backends/win32/gdi_canvas.h"

#include <cmath>

#include "backends/win32/text.h"

namespace ortelo::win32 {

namespace {

constexpr COLORREF kMarkColour = RGB(255, 0, 0);
constexpr int kLabelPoints = 8;

int ClampToInt(double value) {
    // GDI takes 32-bit coordinates but misdraws far beyond the screen; nothing out there can show anyway.
    constexpr double kFar = 1 << 26;
    if (!(value > -kFar)) {
        return static_cast<int>(-kFar);
    }
    if (!(value < kFar)) {
        return static_cast<int>(kFar);
    }
    return static_cast<int>(std::lround(value));
}

}  // namespace

GdiCanvas::GdiCanvas() {
    calls_.reserve(4096);
    measure_ = CreateCompatibleDC(nullptr);
    pens_[2] = CreatePen(PS_SOLID, 1, kMarkColour);
}

GdiCanvas::~GdiCanvas() {
    if (buffer_ != nullptr) {
        SelectObject(buffer_, oldBitmap_);
        DeleteObject(bitmap_);
        DeleteDC(buffer_);
    }
    DeleteDC(measure_);
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    for (HPEN pen : pens_) {
        if (pen != nullptr) {
            DeleteObject(pen);
        }
    }
}

void GdiCanvas::SetScale(Single twipsPerPixelX, Single twipsPerPixelY, UINT dpi) {
    twipsPerPixelX_ = twipsPerPixelX;
    twipsPerPixelY_ = twipsPerPixelY;
    for (int width = 1; width <= 2; ++width) {
        if (pens_[width - 1] != nullptr) {
            DeleteObject(pens_[width - 1]);
        }
        pens_[width - 1] = CreatePen(PS_SOLID, width, GetSysColor(COLOR_BTNTEXT));
    }
    if (font_ != nullptr) {
        SelectObject(measure_, GetStockObject(SYSTEM_FONT));
        DeleteObject(font_);
    }
    font_ = CreateFontW(-MulDiv(kLabelPoints, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_SWISS, L"MS Shell Dlg");
    SelectObject(measure_, font_);
    // Labels are digits: their widths are measured once, not at every label of every move.
    for (int digit = 0; digit < 10; ++digit) {
        const wchar_t ch = static_cast<wchar_t>(L'0' + digit);
        SIZE size{};
        GetTextExtentPoint32W(measure_, &ch, 1, &size);
        digitWidths_[static_cast<std::size_t>(digit)] = size.cx;
        textHeight_ = size.cy;
    }
}

void GdiCanvas::Clear() {
    calls_.clear();
}

void GdiCanvas::SetPenWidth(int pixels) {
    calls_.push_back({Call::PenWidth, 0, pixels, 0, 0, 0, 0, {}});
}

void GdiCanvas::Line(Single x1, Single y1, Single x2, Single y2) {
    calls_.push_back({Call::Line, 0, 0, x1, y1, x2, y2, {}});
}

Single GdiCanvas::TextWidth(std::string_view text) {
    int pixels = 0;
    bool digitsOnly = true;
    for (char ch : text) {
        if (ch < '0' || ch > '9') {
            digitsOnly = false;
            break;
        }
        pixels += digitWidths_[static_cast<std::size_t>(ch - '0')];
    }
    if (!digitsOnly) {
        const std::wstring wide = Widen(text);
        SIZE size{};
        GetTextExtentPoint32W(measure_, wide.c_str(), static_cast<int>(wide.size()), &size);
        pixels = size.cx;
    }
    return ToSingle(static_cast<double>(pixels) * twipsPerPixelX_);
}

Single GdiCanvas::TextHeight(std::string_view) {
    return ToSingle(static_cast<double>(textHeight_) * twipsPerPixelY_);
}

void GdiCanvas::Print(Single x, Single y, std::string_view text) {
    Call call{Call::Print, 0, 0, x, y, 0, 0, {}};
    const std::size_t length = std::min(text.size(), sizeof call.text);
    text.copy(call.text, length);
    call.textLength = static_cast<unsigned char>(length);
    calls_.push_back(call);
}

int GdiCanvas::ToPixelsX(Single twips) const {
    return ClampToInt(twips / static_cast<double>(twipsPerPixelX_));
}

int GdiCanvas::ToPixelsY(Single twips) const {
    return ClampToInt(twips / static_cast<double>(twipsPerPixelY_));
}

void GdiCanvas::EnsureBuffer(int width, int height) {
    if (buffer_ != nullptr && width <= bufferWidth_ && height <= bufferHeight_) {
        return;
    }
    if (buffer_ != nullptr) {
        SelectObject(buffer_, oldBitmap_);
        DeleteObject(bitmap_);
        DeleteDC(buffer_);
    }
    HDC screen = GetDC(nullptr);
    buffer_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    oldBitmap_ = SelectObject(buffer_, bitmap_);
    bufferWidth_ = width;
    bufferHeight_ = height;
}

HPEN GdiCanvas::PenOf(int width) {
    return pens_[width >= 2 ? 1 : 0];
}

void GdiCanvas::Paint(HDC target, const RECT& area, const std::vector<LineControl>& marks) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) {
        return;
    }
    EnsureBuffer(width, height);
    HDC dc = buffer_;
    const RECT whole{0, 0, width, height};
    FillRect(dc, &whole, GetSysColorBrush(COLOR_BTNFACE));
    SetViewportOrgEx(dc, -area.left - origin_.x, -area.top - origin_.y, nullptr);
    const HGDIOBJ oldFont = SelectObject(dc, font_);
    const HGDIOBJ oldPen = SelectObject(dc, PenOf(1));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    wchar_t text[24];
    for (const Call& call : calls_) {
        switch (call.kind) {
            case Call::PenWidth:
                SelectObject(dc, PenOf(call.pen));
                break;
            case Call::Line:
                MoveToEx(dc, ToPixelsX(call.x1), ToPixelsY(call.y1), nullptr);
                LineTo(dc, ToPixelsX(call.x2), ToPixelsY(call.y2));
                break;
            case Call::Print:
                TextOutW(dc, ToPixelsX(call.x1), ToPixelsY(call.y1), text,
                         MultiByteToWideChar(CP_UTF8, 0, call.text, call.textLength, text, 24));
                break;
        }
    }
    SelectObject(dc, pens_[2]);
    for (const LineControl& mark : marks) {
        if (mark.visible) {
            MoveToEx(dc, ToPixelsX(mark.x1), ToPixelsY(mark.y1), nullptr);
            LineTo(dc, ToPixelsX(mark.x2), ToPixelsY(mark.y2));
        }
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldFont);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    BitBlt(target, area.left, area.top, width, height, dc, 0, 0, SRCCOPY);
}

}  // namespace ortelo::win32
