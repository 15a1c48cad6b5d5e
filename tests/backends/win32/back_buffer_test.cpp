// A back buffer the system cannot give does not stay: the paint that asked for it draws nothing, and the next
// paint makes one and draws the face.

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "backends/win32/gdi_canvas.h"
#include "backends/win32/handles.h"

namespace ortelo::win32 {
namespace {

constexpr COLORREF kUntouched = RGB(1, 2, 3);
constexpr int kSide = 32;

// A small colour bitmap to paint into, filled with a colour no face has.
class Target {
  public:
    Target() {
        const WindowDc screen(nullptr);
        dc_.reset(CreateCompatibleDC(screen.get()));
        bitmap_.reset(CreateCompatibleBitmap(screen.get(), kSide, kSide));
        selection_.emplace(dc_.get(), bitmap_.get());
        SetDCBrushColor(dc_.get(), kUntouched);
        const RECT whole{0, 0, kSide, kSide};
        FillRect(dc_.get(), &whole, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }

    bool Ready() const { return dc_ && bitmap_; }
    HDC get() const { return dc_.get(); }
    COLORREF At(int x, int y) const { return GetPixel(dc_.get(), x, y); }

  private:
    MemoryDc dc_;
    Bitmap bitmap_;
    std::optional<Selection> selection_;
};

TEST(BackBuffer, OneThatCouldNotBeMadeIsTriedAgainAtTheNextPaint) {
    GdiCanvas canvas;
    canvas.SetScale(15, 15, 96);
    canvas.Clear();
    Target target;
    ASSERT_TRUE(target.Ready());
    // No system gives a bitmap of 65536 by 65536 pixels to the screen's format.
    canvas.Paint(target.get(), RECT{0, 0, 1 << 16, 1 << 16}, {});
    EXPECT_EQ(target.At(kSide / 2, kSide / 2), kUntouched);
    canvas.Paint(target.get(), RECT{0, 0, kSide, kSide}, {});
    EXPECT_EQ(target.At(kSide / 2, kSide / 2), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
}  // namespace ortelo::win32
