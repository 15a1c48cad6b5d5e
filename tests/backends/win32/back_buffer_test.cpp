// A back buffer the system cannot give does not stay: the face that asked for it shows nothing, and the next
// face makes one and shows.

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
    const FacePicture nothing;
    const RECT whole{0, 0, kSide, kSide};
    // No system gives a bitmap of 65536 by 65536 pixels to the screen's format.
    EXPECT_FALSE(canvas.Draw(nothing, 1 << 16, 1 << 16));
    canvas.Show(target.get(), whole);
    EXPECT_EQ(target.At(kSide / 2, kSide / 2), kUntouched);
    EXPECT_TRUE(canvas.Draw(nothing, kSide, kSide));
    canvas.Show(target.get(), whole);
    EXPECT_EQ(target.At(kSide / 2, kSide / 2), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
}  // namespace ortelo::win32
