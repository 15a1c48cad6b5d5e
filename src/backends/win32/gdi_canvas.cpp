/*
 * Measures label text and renders a face picture with GDI. SetScale has to run first: it makes the
 * line pens and the font and hands the digit sizes to the base class through SetMetrics. Draw then
 * gets a large enough buffer, sorts the picture's lines by pen into segments_ and notes the size
 * drawn. Show copies no further than that size, so after a failed Draw it copies nothing.
 */
#include "backends/win32/gdi_canvas.h"

#include <algorithm>
#include <iterator>

#include "backends/win32/text.h"
#include "backends/win32/window_support.h"

namespace ortelo::win32 {

namespace {

constexpr int kLabelPoints = 8;

}  // namespace

Font MakeLabelFont(UINT dpi) {
    return MakeFont(kLabelPoints * 100, dpi, FW_NORMAL, false, DEFAULT_CHARSET, L"MS Shell Dlg");
}

// The mark pen has a fixed colour and width, so it is made once; the other two take a system
// colour and are made again by each SetScale.
GdiCanvas::GdiCanvas() : measure_(CreateCompatibleDC(nullptr)) {
    pens_[2] = Pen(CreatePen(PS_SOLID, 1, kMarkColour));
}

// A pen or the font that cannot be made draws as the system's stock one (PenOf, FontOrDefault); a measuring
// DC that could not be made at first is tried again here.
void GdiCanvas::SetScale(Single twipsPerPixelX, Single twipsPerPixelY, UINT dpi) {
    // Width 1 goes to slot 0 and width 2 to slot 1; slot 2, the mark pen, is left alone.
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
        // Every digit has the same height in one font, so keeping the last one is enough.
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
    // A smaller window reuses the larger buffer. If either side is too small, both are made anew
    // at the size asked for: a 300 by 40 buffer asked for 200 by 60 becomes 200 by 60.
    if (bufferBitmap_ && width <= bufferWidth_ && height <= bufferHeight_) {
        return true;
    }
    // The old bitmap has to leave its DC before either is freed, since DeleteObject fails on a
    // selected bitmap.
    bufferBitmap_.reset();
    bufferWidth_ = 0;
    bufferHeight_ = 0;
    const WindowDc screen(nullptr);
    buffer_.reset(CreateCompatibleDC(screen.get()));
    // Made from the screen's DC: a fresh memory DC holds a monochrome bitmap and would give
    // another of that kind.
    bitmap_.reset(CreateCompatibleBitmap(screen.get(), width, height));
    if (!buffer_ || !bitmap_) {
        return false;
    }
    bufferBitmap_.emplace(buffer_.get(), bitmap_.get());
    bufferWidth_ = width;
    bufferHeight_ = height;
    return true;
}

// Widths of 2 and above share the second pen. The stock pen belongs to the system and needs no
// freeing.
HGDIOBJ GdiCanvas::PenOf(int width) const {
    const Pen& pen = pens_[width >= 2 ? 1 : 0];
    return pen ? static_cast<HGDIOBJ>(pen.get()) : GetStockObject(BLACK_PEN);
}

HGDIOBJ GdiCanvas::MarkPen() const {
    return pens_[2] ? static_cast<HGDIOBJ>(pens_[2].get()) : GetStockObject(BLACK_PEN);
}

bool GdiCanvas::Draw(const FacePicture& picture, int width, int height) {
    // Cleared first, so that a failure below leaves Show nothing old to copy.
    drawnWidth_ = 0;
    drawnHeight_ = 0;
    if (width <= 0 || height <= 0 || !EnsureBuffer(width, height)) {
        return false;  // better no face than a picture of nothing drawn
    }
    HDC dc = buffer_.get();
    const RECT whole{0, 0, width, height};
    FillRect(dc, &whole, GetSysColorBrush(COLOR_BTNFACE));
    const Selection font(dc, FontOrDefault(font_.get()));
    const Selection penSelection(dc, PenOf(1));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    for (PixelSegments& segments : segments_) {
        // The lists outlive a drawing; without this the previous face's lines would be drawn
        // again.
        segments.Clear();
    }
    for (const FacePicture::Line& line : picture.lines) {
        segments_[line.pen >= 2 ? 1 : 0].Add({line.x1, line.y1}, {line.x2, line.y2});
    }
    for (const FacePicture::Line& mark : picture.marks) {
        segments_[2].Add({mark.x1, mark.y1}, {mark.x2, mark.y2});
    }
    wchar_t text[24];
    for (const FacePicture::Label& label : picture.labels) {
        // The conversion returns the character count TextOutW needs, as the text has no
        // terminator. It returns 0 for a label that does not fit the array, and nothing is drawn.
        TextOutW(dc, label.x, label.y, text,
                 MultiByteToWideChar(CP_UTF8, 0, label.text, label.length, text, static_cast<int>(std::size(text))));
    }
    for (int pen = 1; pen <= 2; ++pen) {
        // The pen replaced here need not be kept: penSelection puts the DC's first pen back at the
        // end.
        SelectObject(dc, PenOf(pen));
        segments_[static_cast<std::size_t>(pen - 1)].Draw(dc);
    }
    SelectObject(dc, MarkPen());
    segments_[2].Draw(dc);
    drawnWidth_ = width;
    drawnHeight_ = height;
    return true;
}

// With 200 pixels drawn, an area from 150 to 260 is cut at 200 and copies 50 columns.
void GdiCanvas::Show(HDC target, const RECT& area) const {
    const LONG right = std::min<LONG>(area.right, drawnWidth_);
    const LONG bottom = std::min<LONG>(area.bottom, drawnHeight_);
    if (area.left < right && area.top < bottom) {
        BitBlt(target, area.left, area.top, right - area.left, bottom - area.top, buffer_.get(), area.left, area.top,
               SRCCOPY);
    }
}

}  // namespace ortelo::win32
