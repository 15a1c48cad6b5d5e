// The face as the ruler paints it, with its lines gathered and its hidden texts left out, is the very face that
// drawing every call one by one gives: the same pixels, bit for bit, over the states with the most to draw.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "backends/win32/gdi_canvas.h"
#include "backends/win32/text.h"
#include "started_ruler.h"

namespace ortelo::win32 {
namespace {

// At 96 DPI a pixel is 1440 / 96 = 15 twips, the same 15 that SetScale and the FacePixel calls
// below use. All of them must change together, or the two pictures are drawn at different scales.
constexpr UINT kDpi = 96;

// The core draws on the real canvas; the calls are kept as well, for drawing them one by one.
class KeepingCanvas : public Canvas {
  public:
    explicit KeepingCanvas(GdiCanvas& gdi) : gdi_(gdi) {}
    void Clear() override {
        // What was recorded for an earlier face goes here, so the replay draws only what came
        // after the last Clear.
        calls.clear();
        gdi_.Clear();
    }
    void SetPenWidth(int pixels) override {
        // The width keeps its place among the lines, because in the replay it holds for the lines
        // after it until the next change.
        calls.push_back({DrawCall::PenWidth, 0, 0, 0, 0, pixels, {}});
        gdi_.SetPenWidth(pixels);
    }
    void Line(Single x1, Single y1, Single x2, Single y2) override {
        calls.push_back({DrawCall::Line, x1, y1, x2, y2, 0, {}});
        gdi_.Line(x1, y1, x2, y2);
    }
    // Measuring draws nothing, so it is passed on without being recorded.
    Single TextWidth(std::string_view text) override { return gdi_.TextWidth(text); }
    Single TextHeight(std::string_view text) override { return gdi_.TextHeight(text); }
    void Print(Single x, Single y, std::string_view text) override {
        // The text is copied into a string of its own, since the characters behind the view need
        // not live until the replay.
        calls.push_back({DrawCall::Print, x, y, 0, 0, 0, std::string(text)});
        gdi_.Print(x, y, text);
    }

    std::vector<DrawCall> calls;

  private:
    GdiCanvas& gdi_;
};

class GdiFakePlatform : public FakePlatform {
  public:
    GdiFakePlatform() { gdi.SetScale(15, 15, kDpi); }
    Canvas& RulerCanvas() override { return keeping; }

    // Declared before the wrapper that refers to it, so it is built first and destroyed last.
    GdiCanvas gdi;
    KeepingCanvas keeping{gdi};
};

struct Ruler {
    Ruler() : program(platform) { program.Start(); }
    void Layout() {
        Module1& m = program.m;
        program.form3.MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
    }

    // The order of these members matters: the program is built on the platform, and m is bound to
    // a member of the program.
    GdiFakePlatform platform;
    Program program;
    Module1& m = program.m;
};

// A screen-sized picture to paint into, 32 bits a pixel, its rows top to bottom.
class Picture {
  public:
    Picture(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        // The negative height puts the top row first, so pixel i lies at column i % width and row
        // i / width, as the failure message below reckons.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        const RECT all{0, 0, width, height};
        // Both pictures start white, so pixels outside the window compare equal and can be told
        // from the face when ink is counted.
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Picture() {
        // A bitmap cannot be deleted properly while it is selected into a device context, so the
        // old one goes back first.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    HDC dc() const { return dc_; }
    const std::uint32_t* Pixels() const {
        // GDI may still hold drawing calls in its batch; they must reach the bitmap before its
        // memory is read directly.
        GdiFlush();
        return static_cast<const std::uint32_t*>(bits_);
    }
    std::size_t Size() const { return static_cast<std::size_t>(width_) * height_; }

  private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
};

// The face drawn call by call, in the order of the calls, into an off-screen bitmap of the area and copied
// to the window's place: the way it was painted before its lines were gathered.
void PaintEveryCall(HDC target,
                    const RECT& area,
                    const std::vector<DrawCall>& calls,
                    const std::vector<LineControl>& marks) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's context, because a new memory context holds a monochrome bitmap and
    // would give another monochrome one.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    const RECT whole{0, 0, width, height};
    FillRect(dc, &whole, GetSysColorBrush(COLOR_BTNFACE));
    // Shifts screen coordinates into the bitmap: with area.left at 100, a point at x = 130 lands
    // in column 30. The background is filled before this, in the bitmap's own coordinates.
    SetViewportOrgEx(dc, -area.left, -area.top, nullptr);
    const Font font = MakeLabelFont(kDpi);
    HPEN thin = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT));
    HPEN thick = CreatePen(PS_SOLID, 2, GetSysColor(COLOR_BTNTEXT));
    HPEN red = CreatePen(PS_SOLID, 1, kMarkColour);
    const HGDIOBJ oldFont = SelectObject(dc, font.get());
    // Lines recorded before any pen width are drawn with the thin pen.
    const HGDIOBJ oldPen = SelectObject(dc, thin);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const auto line = [dc](Single x1, Single y1, Single x2, Single y2) {
        MoveToEx(dc, FacePixel(x1, 15), FacePixel(y1, 15), nullptr);
        LineTo(dc, FacePixel(x2, 15), FacePixel(y2, 15));
    };
    for (const DrawCall& call : calls) {
        if (call.kind == DrawCall::PenWidth) {
            SelectObject(dc, call.penWidth >= 2 ? thick : thin);
        } else if (call.kind == DrawCall::Line) {
            line(call.x1, call.y1, call.x2, call.y2);
        } else if (call.kind == DrawCall::Print) {
            const std::wstring text = Widen(call.text);
            TextOutW(dc, FacePixel(call.x1, 15), FacePixel(call.y1, 15), text.c_str(), static_cast<int>(text.size()));
        }
    }
    // The marks are not among the recorded calls. They are drawn last, over the ticks and texts,
    // and hidden ones are skipped.
    SelectObject(dc, red);
    for (const LineControl& mark : marks) {
        if (mark.visible) {
            line(mark.x1, mark.y1, mark.x2, mark.y2);
        }
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldFont);
    // BitBlt reads its source position in logical coordinates, so the origin must be back at zero
    // for 0,0 to mean the bitmap's corner.
    SetViewportOrgEx(dc, 0, 0, nullptr);
    BitBlt(target, area.left, area.top, width, height, dc, 0, 0, SRCCOPY);
    SelectObject(dc, oldBitmap);
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(bitmap), static_cast<HGDIOBJ>(thin), static_cast<HGDIOBJ>(thick),
                           static_cast<HGDIOBJ>(red)}) {
        DeleteObject(object);
    }
    DeleteDC(dc);
}

// The ruler's window on the screen, whose box the face is drawn in.
WindowShape WindowOf(FakePlatform& platform) {
    const std::array<PointL, 4>& shape = platform.shape;
    const PointL corners[4] = {shape[0], shape[1], shape[2], shape[3]};
    return ShapeOnWindow(corners, {{0, 0}, platform.screen.widthPixels, platform.screen.heightPixels},
                         platform.LargestMovedWindow());
}

// The start length, or the screen's diagonal from the screen's centre or from its bottom-left corner.
enum class Length { Start, Diagonal, AcrossTheScreen };

struct Face {
    const char* what;
    const char* scale;
    Length length;
    Single angle;  // for the diagonal length
    int marks;
};

void Prepare(Ruler& r, const Face& face) {
    r.program.form2.Text2.SetText(face.scale);
    // With the start length, the vertex and angle also stay as Start left them, and face.angle is
    // not used.
    if (face.length != Length::Start) {
        const double width = r.platform.ScreenWidth();
        const double height = r.platform.ScreenHeight();
        const bool across = face.length == Length::AcrossTheScreen;
        // On a screen of 1920 by 1080 pixels this is the length of about 2203 pixels.
        r.m.RulerLength = ToSingle(std::hypot(width, height));
        r.m.VertexX = across ? 0 : ToSingle(width / 2);
        r.m.VertexY = ToSingle(across ? height - 1 : height / 2);
        r.m.RulerAngle = face.angle;
    }
    r.Layout();
    Form3& ruler = r.program.form3;
    for (int i = 0; i < face.marks; ++i) {
        // The offsets run from 0 to 5599 and first repeat at i = 5600, as 37 and 5600 share no
        // factor. At 15 twips a pixel they fall on at most 374 columns, so 10,000 marks overlap
        // heavily.
        const Single x = ToSingle(r.m.VertexX + (i * 37) % 5600);  // many on the same pixels
        // Each mark goes through the form's own handlers in the order a user causes them: Shift
        // down, move, click, Shift up.
        ruler.Form_KeyDown(kKeyShift, kShiftMask);
        ruler.Form_MouseMove(0, kShiftMask, x, r.m.VertexY);
        ruler.Form_MouseDown(kLeftButton, kShiftMask, x, r.m.VertexY);
        ruler.Form_KeyUp(kKeyShift, 0);
    }
    ruler.Form_Paint();
}

TEST(FacePixelsTest, GatheredLinesAndSkippedTextsPaintTheSamePixels) {
    // About 29.36 degrees, the slope from the bottom-left corner to the top-right one on a 1920 by
    // 1080 screen.
    const double diagonal = std::atan2(1080.0, 1920.0) * 180 / kPi;
    const Face faces[] = {
        {"the start face", "100", Length::Start, 0, 0},
        {"the start face at 1 %", "1", Length::Start, 0, 0},
        {"the diagonal at 1 %", "1", Length::AcrossTheScreen, ToSingle(diagonal), 0},
        {"the diagonal's length at 1 %, level", "1", Length::Diagonal, 0, 0},
        {"at 1 %, 17.5 degrees", "1", Length::Diagonal, 17.5f, 0},
        {"at 1 %, 45 degrees", "1", Length::Diagonal, 45, 0},
        {"at 1 %, 90 degrees", "1", Length::Diagonal, 90, 0},
        {"at 1 %, 133 degrees", "1", Length::Diagonal, 133, 0},
        {"at 1 %, 200.25 degrees", "1", Length::Diagonal, 200.25f, 0},
        {"at 1 %, 271 degrees", "1", Length::Diagonal, 271, 0},
        {"at 1 %, 333.3 degrees", "1", Length::Diagonal, 333.3f, 0},
        {"at 3 %, 61 degrees", "3", Length::Diagonal, 61, 0},
        {"10,000 marks", "100", Length::Start, 0, 10000},
        {"10,000 marks along the diagonal at 1 %", "1", Length::AcrossTheScreen, ToSingle(diagonal), 10000},
    };
    for (const Face& face : faces) {
        // A new ruler for each face, so no marks, scale or length carry over from the one before.
        Ruler r;
        Prepare(r, face);
        const FakeScreen& screen = r.platform.screen;
        const WindowShape window = WindowOf(r.platform);
        const RECT area{window.origin.x, window.origin.y, window.origin.x + window.width,
                        window.origin.y + window.height};
        Picture gathered(screen.widthPixels, screen.heightPixels);
        Picture everyCall(screen.widthPixels, screen.heightPixels);
        FacePicture picture;
        r.platform.gdi.Picture(window, r.program.form3.Line1, picture);
        ASSERT_TRUE(r.platform.gdi.Draw(picture, window.width, window.height)) << face.what;
        // Show is given an area that starts at 0,0, so the origin is moved to the window's place;
        // PaintEveryCall places its copy by the area itself.
        SetViewportOrgEx(gathered.dc(), window.origin.x, window.origin.y, nullptr);
        r.platform.gdi.Show(gathered.dc(), {0, 0, window.width, window.height});
        PaintEveryCall(everyCall.dc(), area, r.platform.keeping.calls, r.program.form3.Line1);

        const std::uint32_t* a = gathered.Pixels();
        const std::uint32_t* b = everyCall.Pixels();
        std::size_t differ = 0;
        std::size_t first = 0;
        std::size_t inked = 0;
        const COLORREF buttonFace = GetSysColor(COLOR_BTNFACE);
        // A COLORREF keeps red in its lowest byte, while these pixels keep blue there: pure red is
        // 0x0000FF in the one and 0xFF0000 in the other. The colour is therefore rebuilt before
        // comparing.
        const std::uint32_t background =
            GetRValue(buttonFace) << 16 | GetGValue(buttonFace) << 8 | GetBValue(buttonFace);
        for (std::size_t i = 0; i < gathered.Size(); ++i) {
            // The count goes up only where the pixels differ, and its old value is 0 just once, so
            // first keeps the earliest difference.
            if (a[i] != b[i] && differ++ == 0) {
                first = i;
            }
            inked += (b[i] & 0xFFFFFF) != background && (b[i] & 0xFFFFFF) != 0xFFFFFF;
        }
        EXPECT_EQ(differ, 0u) << face.what << ": first at " << first % screen.widthPixels << ","
                              << first / screen.widthPixels;
        // Two empty pictures would also be equal; this makes sure that the face was really
        // painted.
        EXPECT_GT(inked, 1000u) << face.what << ": something is drawn";
    }
}

}  // namespace
}  // namespace ortelo::win32
