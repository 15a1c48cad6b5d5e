#pragma once
// The ruler's face as a list of drawing calls in twips. Drawing records; the face in the window's pixels is drawn
// once into an off-screen bitmap of the window's size when it changes, and a paint only copies that, so nothing
// flickers and a window that only moved keeps its pixels. Every line and every text is drawn in the one colour
// of the face, so their order does not matter to the pixels: the lines of each pen go in one call. The marks
// come last, in their own colour.

#include <windows.h>

#include <array>
#include <optional>

#include "backends/win32/handles.h"
#include "backends/win32/pixel_segments.h"
#include "core/face_picture.h"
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

    // Draws the face into the back buffer of a window of that size; false, and nothing to show, while no back
    // buffer can be made.
    bool Draw(const FacePicture& picture, int width, int height);
    // Copies the part `area` of the face last drawn onto the window's DC.
    void Show(HDC target, const RECT& area) const;

  private:
    int MeasuredPixels(std::string_view text) const override;
    bool EnsureBuffer(int width, int height);
    HGDIOBJ PenOf(int width) const;
    HGDIOBJ MarkPen() const;

    // Each DC's selection is declared after the DC and what it selects, so it ends first.
    MemoryDc measure_;
    Font font_;
    std::optional<Selection> measureFont_;
    MemoryDc buffer_;
    Bitmap bitmap_;
    std::optional<Selection> bufferBitmap_;
    int bufferWidth_ = 0;
    int bufferHeight_ = 0;
    int drawnWidth_ = 0;  // the face in the buffer
    int drawnHeight_ = 0;
    std::array<Pen, 3> pens_;                // pen widths 1 and 2, and the mark pen
    std::array<PixelSegments, 3> segments_;  // by pen
};

}  // namespace ortelo::win32
