#include "backends/win32/gdi_canvas.h"

#include "backends/win32/text.h"
#include "backends/win32/window_support.h"

namespace ortelo::win32 {

namespace {

constexpr int kLabelPoints = 8;

}  // namespace

Font MakeLabelFont(UINT dpi) {
    return MakeFont(kLabelPoints * 100, dpi, FW_NORMAL, false, DEFAULT_CHARSET, L"MS Shell Dlg");
}

GdiCanvas::GdiCanvas() : measure_(CreateCompatibleDC(nullptr)) {
    pens_[2] = Pen(CreatePen(PS_SOLID, 1, kMarkColour));
}

// A pen or the font that cannot be made draws as the system's stock one (PenOf, FontOrDefault); a measuring
// DC that could not be made at first is tried again here.
void GdiCanvas::SetScale(Single twipsPerPixelX, Single twipsPerPixelY, UINT dpi) {
    for (int width = 1; width <= 2; ++width) {
        pens_[static_cast<std::size_t>(width - 1)] = Pen(CreatePen(PS_SOLID, width, GetSysColor(COLOR_BTNTEXT)));
    }
    if (!measure_) {
        measure_.reset(CreateCompatibleDC(nullptr));
    }
    measureFont_.reset();  // the old font leaves the DC before it goes
    font_ = MakeLabelFont(dpi);
    measureFont_.emplace(measure_.get(), FontOrDefault(font_.get()));
    std::array<int, 10> digitWidths{};
    int textHeight = 0;
    for (int digit = 0; digit < 10; ++digit) {
        const wchar_t ch = static_cast<wchar_t>(L'0' + digit);
        SIZE size{};
        GetTextExtentPoint32W(measure_.get(), &ch, 1, &size);
        digitWidths[static_cast<std::size_t>(digit)] = size.cx;
        textHeight = size.cy;
    }
    SetMetrics(twipsPerPixelX, twipsPerPixelY, digitWidths, textHeight);
}

int GdiCanvas::MeasuredPixels(std::string_view text) const {
    const std::wstring wide = Widen(text);
    SIZE size{};
    GetTextExtentPoint32W(measure_.get(), wide.c_str(), static_cast<int>(wide.size()), &size);
    return size.cx;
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
    const LONG textReach = TextHeightPixels();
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
                    x + TextPixels(label) + textReach < shown.left || y + TextHeightPixels() + textReach < shown.top) {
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
