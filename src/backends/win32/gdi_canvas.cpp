#include "backends/win32/gdi_canvas.h"

#include "backends/win32/text.h"
#include "backends/win32/window_support.h"

namespace ortelo::win32 {

namespace {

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
    // Half away from zero, as std::lround, without its library call: this runs four times a line, and a face at
    // a small scale has a hundred thousand lines. The rest is exact, the value being far below 2^52.
    const int whole = static_cast<int>(value);
    const double rest = value - whole;
    return rest >= 0.5 ? whole + 1 : rest <= -0.5 ? whole - 1 : whole;
}

}  // namespace

Font MakeLabelFont(UINT dpi) {
    return MakeFont(kLabelPoints * 100, dpi, FW_NORMAL, false, DEFAULT_CHARSET, L"MS Shell Dlg");
}

int FacePixel(Single twips, Single twipsPerPixel) {
    return ClampToInt(twips / static_cast<double>(twipsPerPixel));
}

GdiCanvas::GdiCanvas() : measure_(CreateCompatibleDC(nullptr)) {
    pens_[2] = Pen(CreatePen(PS_SOLID, 1, kMarkColour));
}

// A pen or the font that cannot be made draws as the system's stock one (PenOf, FontOrDefault); a measuring
// DC that could not be made at first is tried again here.
void GdiCanvas::SetScale(Single twipsPerPixelX, Single twipsPerPixelY, UINT dpi) {
    twipsPerPixelX_ = twipsPerPixelX;
    twipsPerPixelY_ = twipsPerPixelY;
    for (int width = 1; width <= 2; ++width) {
        pens_[static_cast<std::size_t>(width - 1)] = Pen(CreatePen(PS_SOLID, width, GetSysColor(COLOR_BTNTEXT)));
    }
    if (!measure_) {
        measure_.reset(CreateCompatibleDC(nullptr));
    }
    measureFont_.reset();  // the old font leaves the DC before it goes
    font_ = MakeLabelFont(dpi);
    measureFont_.emplace(measure_.get(), FontOrDefault(font_.get()));
    // Labels are digits: their widths are measured once, not at every label of every move.
    for (int digit = 0; digit < 10; ++digit) {
        const wchar_t ch = static_cast<wchar_t>(L'0' + digit);
        SIZE size{};
        GetTextExtentPoint32W(measure_.get(), &ch, 1, &size);
        digitWidths_[static_cast<std::size_t>(digit)] = size.cx;
        textHeight_ = size.cy;
    }
}

int GdiCanvas::TextPixels(std::string_view text) const {
    int pixels = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') {
            const std::wstring wide = Widen(text);
            SIZE size{};
            GetTextExtentPoint32W(measure_.get(), wide.c_str(), static_cast<int>(wide.size()), &size);
            return size.cx;
        }
        pixels += digitWidths_[static_cast<std::size_t>(ch - '0')];
    }
    return pixels;
}

Single GdiCanvas::TextWidth(std::string_view text) {
    return ToSingle(static_cast<double>(TextPixels(text)) * twipsPerPixelX_);
}

Single GdiCanvas::TextHeight(std::string_view) {
    return ToSingle(static_cast<double>(textHeight_) * twipsPerPixelY_);
}

int GdiCanvas::ToPixelsX(Single twips) const {
    return FacePixel(twips, twipsPerPixelX_);
}

int GdiCanvas::ToPixelsY(Single twips) const {
    return FacePixel(twips, twipsPerPixelY_);
}

// A buffer that could not be made is not kept: the next paint tries again.
bool GdiCanvas::EnsureBuffer(int width, int height) {
    if (bufferBitmap_ && width <= bufferWidth_ && height <= bufferHeight_) {
        return true;
    }
    bufferBitmap_.reset();
    bufferWidth_ = 0;
    bufferHeight_ = 0;
    const WindowDc screen(nullptr);
    buffer_.reset(CreateCompatibleDC(screen.get()));
    bitmap_.reset(CreateCompatibleBitmap(screen.get(), width, height));
    if (!buffer_ || !bitmap_) {
        return false;
    }
    bufferBitmap_.emplace(buffer_.get(), bitmap_.get());
    bufferWidth_ = width;
    bufferHeight_ = height;
    return true;
}

HGDIOBJ GdiCanvas::PenOf(int width) const {
    const Pen& pen = pens_[width >= 2 ? 1 : 0];
    return pen ? static_cast<HGDIOBJ>(pen.get()) : GetStockObject(BLACK_PEN);
}

HGDIOBJ GdiCanvas::MarkPen() const {
    return pens_[2] ? static_cast<HGDIOBJ>(pens_[2].get()) : GetStockObject(BLACK_PEN);
}

void GdiCanvas::Paint(HDC target, const RECT& area, const std::vector<LineControl>& marks) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) {
        return;
    }
    if (!EnsureBuffer(width, height)) {
        return;  // better no face than a picture of nothing drawn
    }
    HDC dc = buffer_.get();
    const RECT whole{0, 0, width, height};
    FillRect(dc, &whole, GetSysColorBrush(COLOR_BTNFACE));
    SetViewportOrgEx(dc, -area.left - origin_.x, -area.top - origin_.y, nullptr);
    // The part painted, in the record's pixels: from the primary monitor's top-left corner, as the calls count.
    RECT shown = area;
    OffsetRect(&shown, origin_.x, origin_.y);
    const Selection font(dc, FontOrDefault(font_.get()));
    const Selection penSelection(dc, PenOf(1));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    for (PixelSegments& segments : segments_) {
        segments.Clear();
    }
    // A text's glyphs may stand out of its box by a little; a text height all round is far more than that.
    const LONG textReach = textHeight_;
    int pen = 1;
    wchar_t text[24];
    for (const Call& call : Calls()) {
        switch (call.kind) {
            case Call::PenWidth:
                pen = call.pen >= 2 ? 2 : 1;
                break;
            case Call::Line:
                segments_[static_cast<std::size_t>(pen - 1)].Add({ToPixelsX(call.x1), ToPixelsY(call.y1)},
                                                                 {ToPixelsX(call.x2), ToPixelsY(call.y2)}, shown, pen);
                break;
            case Call::Print: {
                const int x = ToPixelsX(call.x1);
                const int y = ToPixelsY(call.y1);
                const std::string_view label(call.text, call.textLength);
                if (x - textReach >= shown.right || y - textReach >= shown.bottom ||
                    x + TextPixels(label) + textReach < shown.left || y + textHeight_ + textReach < shown.top) {
                    break;
                }
                TextOutW(dc, x, y, text, MultiByteToWideChar(CP_UTF8, 0, call.text, call.textLength, text, 24));
                break;
            }
        }
    }
    for (int width = 1; width <= 2; ++width) {
        SelectObject(dc, PenOf(width));
        segments_[static_cast<std::size_t>(width - 1)].Draw(dc);
    }
    for (const LineControl& mark : marks) {
        if (mark.visible) {
            segments_[2].Add({ToPixelsX(mark.x1), ToPixelsY(mark.y1)}, {ToPixelsX(mark.x2), ToPixelsY(mark.y2)}, shown,
                             1);
        }
    }
    SelectObject(dc, MarkPen());
    segments_[2].Draw(dc);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    BitBlt(target, area.left, area.top, width, height, dc, 0, 0, SRCCOPY);
}

}  // namespace ortelo::win32
