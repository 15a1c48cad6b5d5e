// The face's record: each drawing call kept as it came, the labels' widths from the digits measured once and
// from the font for any other text, and each coordinate on the pixel nearest to it.

#include "core/recording_canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace ortelo {
namespace {

// Digit d is d + 5 pixels wide; any other text 100 pixels a character, as a backend's font would measure it.
class MeasuredCanvas : public RecordingCanvas {
  public:
    MeasuredCanvas(Single twipsPerPixelX, Single twipsPerPixelY) {
        SetMetrics(twipsPerPixelX, twipsPerPixelY, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 16);
    }
    using RecordingCanvas::Calls;
    using RecordingCanvas::TextOf;
    using RecordingCanvas::ToPixelsX;
    using RecordingCanvas::ToPixelsY;

  private:
    int MeasuredPixels(std::string_view text) const override { return 100 * static_cast<int>(text.size()); }
};

TEST(RecordingCanvasTest, KeepsEachCallAsItCameUntilCleared) {
    MeasuredCanvas canvas(15, 12);
    canvas.SetPenWidth(2);
    canvas.Line(1, 2, 3, 4);
    canvas.Print(5, 6, "120");
    const std::string longLabel = "12345678901234567890123456789";
    canvas.Print(7, 8, longLabel);
    const auto& calls = canvas.Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, RecordingCanvas::Call::PenWidth);
    EXPECT_EQ(calls[0].pen, 2);
    EXPECT_EQ(calls[1].kind, RecordingCanvas::Call::Line);
    EXPECT_EQ((std::array<Single, 4>{calls[1].x1, calls[1].y1, calls[1].x2, calls[1].y2}),
              (std::array<Single, 4>{1, 2, 3, 4}));
    EXPECT_EQ(calls[2].kind, RecordingCanvas::Call::Print);
    EXPECT_EQ(calls[2].x1, 5);
    EXPECT_EQ(calls[2].y1, 6);
    EXPECT_EQ(canvas.TextOf(calls[2]), "120");
    // A label longer than the record holds keeps its first characters.
    EXPECT_EQ(canvas.TextOf(calls[3]), longLabel.substr(0, RecordingCanvas::kLongestText));
    canvas.Clear();
    EXPECT_TRUE(canvas.Calls().empty());
}

TEST(RecordingCanvasTest, ALabelOfDigitsIsMeasuredByItsDigitsAndAnyOtherTextByTheFont) {
    const struct {
        const char* text;
        int pixels;
    } cases[] = {
        {"", 0}, {"0", 5}, {"9", 14}, {"120", 6 + 7 + 5}, {"1a", 200}, {"-5", 200}, {"5/", 200}, {":", 100},
    };
    MeasuredCanvas canvas(15, 12);
    for (const auto& c : cases) {
        EXPECT_EQ(canvas.TextWidth(c.text), c.pixels * 15) << c.text;
    }
    EXPECT_EQ(canvas.TextHeight("120"), 16 * 12);
}

TEST(RecordingCanvasTest, EachAxisTakesItsOwnPixelSize) {
    MeasuredCanvas canvas(15, 12);
    EXPECT_EQ(canvas.ToPixelsX(150), 10);
    EXPECT_EQ(canvas.ToPixelsY(150), 13);  // 12.5, half away from zero
    EXPECT_EQ(canvas.ToPixelsY(-150), -13);
}

// A line stays in the picture unless both its ends lie beyond the same edge of the window by more than a
// 2-pixel pen reaches; one end inside is enough, whichever end it is.
TEST(RecordingCanvasTest, APictureLeavesOutOnlyTheLinesWhollyBeyondAnEdgeByMoreThanAPenReaches) {
    constexpr int kWidth = 100;
    constexpr int kHeight = 50;
    const struct {
        const char* name;
        int x1, y1, x2, y2;
        bool kept;
    } cases[] = {
        {"inside", 10, 10, 90, 40, true},
        {"across the left edge", -10, 10, 10, 10, true},
        {"across the left edge backwards", 10, 10, -10, 10, true},
        {"across the top edge", 10, -10, 10, 10, true},
        {"across the top edge backwards", 10, 10, 10, -10, true},
        {"across the right edge", 90, 10, 110, 10, true},
        {"across the right edge backwards", 110, 10, 90, 10, true},
        {"across the bottom edge", 10, 40, 10, 60, true},
        {"across the bottom edge backwards", 10, 60, 10, 40, true},
        {"left by the reach", -2, 0, -2, 50, true},
        {"left beyond the reach", -3, 0, -3, 50, false},
        {"above by the reach", 0, -2, 100, -2, true},
        {"above beyond the reach", 0, -3, 100, -3, false},
        {"right by the reach", kWidth + 2, 0, kWidth + 2, 50, true},
        {"right beyond the reach", kWidth + 3, 0, kWidth + 3, 50, false},
        {"below by the reach", 0, kHeight + 2, 100, kHeight + 2, true},
        {"below beyond the reach", 0, kHeight + 3, 100, kHeight + 3, false},
        {"from left of the window to above it", -10, 10, 10, -10, true},
    };
    MeasuredCanvas canvas(15, 15);
    const WindowShape window{{0, 0}, kWidth, kHeight, {}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.Clear();
        canvas.Line(ToSingle(c.x1 * 15.0), ToSingle(c.y1 * 15.0), ToSingle(c.x2 * 15.0), ToSingle(c.y2 * 15.0));
        const std::vector<LineControl> marks = {
            {ToSingle(c.x1 * 15.0), ToSingle(c.y1 * 15.0), ToSingle(c.x2 * 15.0), ToSingle(c.y2 * 15.0), true}};
        FacePicture picture;
        canvas.Picture(window, marks, picture);
        EXPECT_EQ(picture.lines.size(), c.kept ? 1u : 0u);
        EXPECT_EQ(picture.marks.size(), c.kept ? 1u : 0u);
    }
}

// A label stays in the picture unless its box, grown by a text height all round, lies wholly beyond an edge. The
// label "12" is 6 + 7 pixels wide and 16 high, the reach 16 pixels.
TEST(RecordingCanvasTest, APictureLeavesOutOnlyTheLabelsWhollyBeyondAnEdgeByMoreThanATextHeight) {
    constexpr int kWidth = 100;
    constexpr int kHeight = 50;
    const struct {
        const char* name;
        int x, y;
        bool kept;
    } cases[] = {
        {"inside", 40, 20, true},
        {"right by the reach", kWidth + 15, 20, true},
        {"right beyond the reach", kWidth + 16, 20, false},
        {"below by the reach", 40, kHeight + 15, true},
        {"below beyond the reach", 40, kHeight + 16, false},
        {"left by the reach", -13 - 16, 20, true},
        {"left beyond the reach", -13 - 17, 20, false},
        {"above by the reach", 40, -16 - 16, true},
        {"above beyond the reach", 40, -16 - 17, false},
    };
    MeasuredCanvas canvas(15, 15);
    const WindowShape window{{0, 0}, kWidth, kHeight, {}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.Clear();
        canvas.Print(ToSingle(c.x * 15.0), ToSingle(c.y * 15.0), "12");
        FacePicture picture;
        canvas.Picture(window, {}, picture);
        ASSERT_EQ(picture.labels.size(), c.kept ? 1u : 0u);
        if (c.kept) {
            EXPECT_EQ(picture.labels[0].x, c.x);
            EXPECT_EQ(picture.labels[0].y, c.y);
            EXPECT_EQ(std::string(picture.labels[0].text, picture.labels[0].length), "12");
        }
    }
}

// A canvas remembers its last picture's lines to spare keeping each once again when they are drawn again: the
// picture after any change is the one a fresh canvas makes of the same record.
TEST(RecordingCanvasTest, APictureAfterAnotherIsTheOneAFreshCanvasMakes) {
    using Lines = std::vector<std::array<int, 4>>;
    const Lines first = {{0, 0, 10, 0}, {5, 5, 5, 20}, {0, 0, 10, 0}, {30, 1, 30, 9}, {5, 5, 5, 20}, {2, 2, 8, 8}};
    const WindowShape window{{0, 0}, 100, 50, {}};
    const struct {
        const char* name;
        Lines lines;
        int pen;
        WindowShape window;
    } cases[] = {
        {"the same lines", first, 1, window},
        {"the last line gone", Lines(first.begin(), first.end() - 1), 1, window},
        {"all gone", {}, 1, window},
        {"one more",
         {{0, 0, 10, 0}, {5, 5, 5, 20}, {0, 0, 10, 0}, {30, 1, 30, 9}, {5, 5, 5, 20}, {2, 2, 8, 8}, {40, 40, 41, 41}},
         1,
         window},
        {"a line in the middle a pixel off",
         [&] {
             Lines off = first;
             off[3][0] = 31;
             return off;
         }(),
         1, window},
        {"a line in the middle drawn again",
         [&] {
             Lines again = first;
             again[3] = first[0];
             return again;
         }(),
         1, window},
        {"the pen wider", first, 2, window},
        {"the window a pixel to the right", first, 1, {{1, 0}, 100, 50, {}}},
        {"the window narrower, a line beyond it", first, 1, {{0, 0}, 20, 50, {}}},
    };
    const auto record = [](MeasuredCanvas& canvas, const Lines& lines, int pen) {
        canvas.Clear();
        canvas.SetPenWidth(pen);
        for (const auto& l : lines) {
            canvas.Line(ToSingle(l[0] * 15.0), ToSingle(l[1] * 15.0), ToSingle(l[2] * 15.0), ToSingle(l[3] * 15.0));
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeasuredCanvas drawnBefore(15, 15);
        FacePicture picture;
        record(drawnBefore, first, 1);
        drawnBefore.Picture(window, {}, picture);
        ASSERT_EQ(picture.lines.size(), 4u);
        record(drawnBefore, c.lines, c.pen);
        drawnBefore.Picture(c.window, {}, picture);
        MeasuredCanvas fresh(15, 15);
        FacePicture expected;
        record(fresh, c.lines, c.pen);
        fresh.Picture(c.window, {}, expected);
        EXPECT_TRUE(SameFace(picture, expected));
        EXPECT_EQ(picture.lines.size(), expected.lines.size());
    }
}

}  // namespace
}  // namespace ortelo
