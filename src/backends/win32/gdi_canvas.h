#pragma once
// The ruler's face as a list of drawing calls in twips. Drawing records; a paint replays the record into an
// off-screen bitmap of the ruler's bounding box and copies it once, so nothing flickers and a move that both
// reshapes and redraws the window paints it only once. The replay draws the same pixels with fewer calls: every
// line and every text is drawn in the one colour of the face, so their order does not matter to the pixels;
// the lines of each pen go in one call, each pixel segment once, and texts that fall outside the bitmap are
// left out. The marks come last, in their own colour.

#include <windows.h>

#include <array>
#include <optional>
#include <vector>

#include "backends/win32/handles.h"
#include "backends/win32/pixel_segments.h"
#include "core/forms.h"
#include "core/platform.h"
#include "core/recording_canvas.h"

namespace ortelo::win32 {

constexpr COLORREF kMarkColour = RGB(255, 0, 0);

// The labels' font at that DPI.
Font MakeLabelFont(UINT dpi);

class GdiCanvas : public RecordingCanvas {
  public:
    GdiCanvas();
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    // A new pixel size: the font is made again for it.
    void SetScale(Single twipsPerPixelX, Single twipsPerPixelY, UINT dpi);

    // Where the window's top-left corner lies, in pixels from the primary monitor's, which the record counts from.
    void SetOrigin(POINT origin) { origin_ = origin; }

    // Paints the record, and the visible mark lines over it, into the part `area` (pixels) of the window; nothing
    // while no back buffer can be made.
    void Paint(HDC target, const RECT& area, const std::vector<LineControl>& marks);

  private:
    int MeasuredPixels(std::string_view text) const override;
    bool EnsureBuffer(int width, int height);
    HGDIOBJ PenOf(int width) const;
    HGDIOBJ MarkPen() const;

    POINT origin_{};
    // Each DC's selection is declared after the DC and what it selects, so it ends first.
    MemoryDc measure_;
    Font font_;
    std::optional<Selection> measureFont_;
    MemoryDc buffer_;
    Bitmap bitmap_;
    std::optional<Selection> bufferBitmap_;
    int bufferWidth_ = 0;
    int bufferHeight_ = 0;
    std::array<Pen, 3> pens_;                // pen widths 1 and 2, and the mark pen
    std::array<PixelSegments, 3> segments_;  // by pen
};

}  // namespace ortelo::win32
