/*
 * Checks that dragging the ruler by whole pixels changes where its window stands but neither the
 * window's shape nor, save for rare roundings, the face in it, and that a turn, a new scale or a
 * mark is told apart from such a move. A helper replays the drawing calls recorded by the fake
 * platform into a recording canvas, works out the window from the recorded corners and returns
 * both for comparison. A field set directly shows in that picture only after a layout, so the
 * tests call Layout before they take it. The last tests need no ruler: they compare small faces
 * built by hand and fill the set that keeps each line once. Positions are in twips, 15 to a pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/recording_canvas.h"
#include "core/window_shape.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

// The fake's monitor, 1920 x 1080 pixels from the primary's top-left corner.
constexpr WindowCover kCover{{0, 0}, 1920, 1080};

// Replays the fake's record of the face into a recording canvas with the fake's metrics, as a backend's canvas
// records it.
class FacePictures : public RecordingCanvas {
  public:
    FacePictures() {
        // The fake gives its sizes in twips and SetMetrics takes pixels, hence the division by 15.
        // All ten digits are equally wide.
        constexpr int kDigit = static_cast<int>(FakeCanvas::kCharWidth / 15);
        SetMetrics(15, 15, {kDigit, kDigit, kDigit, kDigit, kDigit, kDigit, kDigit, kDigit, kDigit, kDigit},
                   static_cast<int>(FakeCanvas::kTextHeight / 15));
    }

    // What one layout puts on the screen: the window's place and outline, and the face cut to that
    // window.
    struct Shown {
        WindowShape window;
        FacePicture face;
    };

    Shown Of(StartedRuler& r) {
        // One helper serves several rulers in a test, so the calls of the ruler before must go
        // first.
        Clear();
        for (const DrawCall& call : r.platform.canvas.calls) {
            switch (call.kind) {
                case DrawCall::Clear:
                    // What was drawn before a clearing is no longer on the face, so it leaves the
                    // record here as well.
                    Clear();
                    break;
                case DrawCall::PenWidth:
                    SetPenWidth(call.penWidth);
                    break;
                case DrawCall::Line:
                    Line(call.x1, call.y1, call.x2, call.y2);
                    break;
                case DrawCall::Print:
                    Print(call.x1, call.y1, call.text);
                    break;
            }
        }
        const auto& corners = r.platform.shape;
        Shown shown;
        // The window comes before the face, because Picture leaves out what lies beyond it. The
        // largest window the system moves whole decides whether it may stand out past the monitor
        // or is cut to it.
        shown.window =
            ShapeOnWindow({corners[0], corners[1], corners[2], corners[3]}, kCover, r.platform.LargestMovedWindow());
        Picture(shown.window, r.program.MarkLines(), shown.face);
        return shown;
    }

  private:
    // Asked only for texts that are not all digits. It gives them the same width per character as
    // the constructor gives the digits.
    int MeasuredPixels(std::string_view text) const override {
        return static_cast<int>(text.size() * FakeCanvas::kCharWidth / 15);
    }
};

TEST(RulerWindowMoveTest, AMoveByWholePixelsOnlyMovesTheWindowAndShowsWhatAFreshLayoutShows) {
    FacePictures pictures;
    RulerAt r(3000, 4000, 0);
    const FacePictures::Shown before = pictures.Of(r);
    r.ruler.Form_MouseDown(1, 0, 3500, 4500);
    // 37 pixels to the right and 11 up. A whole number of pixels shifts each coordinate without
    // changing how it rounds, so the face inside the window can stay the same.
    r.ruler.Form_MouseMove(1, 0, 3500 + 37 * 15, 4500 - 11 * 15);
    const FacePictures::Shown after = pictures.Of(r);
    EXPECT_TRUE(SameShape(before.window, after.window));
    EXPECT_TRUE(SameFace(before.face, after.face));
    EXPECT_EQ(after.window.origin.x, before.window.origin.x + 37);
    EXPECT_EQ(after.window.origin.y, before.window.origin.y - 11);
    // Two empty faces would be equal too, so the comparison above counts only if something was
    // drawn.
    EXPECT_FALSE(after.face.lines.empty());
    EXPECT_FALSE(after.face.labels.empty());

    // A ruler laid out at the destination from the start has to match the dragged one; this shows
    // that the drag did not merely keep an outdated picture.
    RulerAt fresh(3000 + 37 * 15, 4000 - 11 * 15, 0);
    const FacePictures::Shown laidOut = pictures.Of(fresh);
    EXPECT_TRUE(SameShape(laidOut.window, after.window));
    EXPECT_TRUE(SameFace(laidOut.face, after.face));
    EXPECT_EQ(laidOut.window.origin.x, after.window.origin.x);
    EXPECT_EQ(laidOut.window.origin.y, after.window.origin.y);
}

// The face's worst state: at 1 %, as long as the monitor's diagonal, laid along it from its left edge.
struct WorstRuler : RulerAt {
    // The angle of the monitor's diagonal in degrees: the arc tangent of 1080 / 1920.
    static constexpr Single kAngle = 29.35775f;
    WorstRuler(Single x, Single y) : RulerAt(x, y, kAngle) {
        m.ScalePercent = 1;
        // Far longer than any monitor. MeProverka cuts it down, so it runs after the scale and the
        // length are set and before SaveNew, which would otherwise see the uncut length.
        m.RulerLength = 1e8f;
        ruler.MeProverka();  // the length brought to the diagonal, as Apply brings it
        ruler.SaveNew();
    }
    // A point on the ruler's middle line, that far along from the vertex, in twips.
    Single AlongX(double pixels) const {
        const double angle = kAngle * kPi / 180;
        // Going along the ruler adds the cosine to x and takes the sine from y, as y grows
        // downwards. The 38 pixels lead across the ruler from the vertex's edge to the middle
        // line. For 600 pixels that makes about 542 to the right and 261 up.
        return ToSingle(m.VertexX + 15 * (pixels * std::cos(angle) + 38 * std::sin(angle)));
    }
    Single AlongY(double pixels) const {
        const double angle = kAngle * kPi / 180;
        return ToSingle(m.VertexY + 15 * (-pixels * std::sin(angle) + 38 * std::cos(angle)));
    }
};

// The face in the window's pixels follows the scale's Single positions, whose roundings change where a position
// crosses a power of two: now and then a move draws a tick a pixel off, and the window is painted anew.
TEST(RulerWindowMoveTest, AMoveOfTheWorstRulerPartlyOffTheMonitorOnlyMovesItsWindow) {
    FacePictures pictures;
    // The vertex is at the monitor's left edge, 1002 pixels down, and the ruler rises to the right
    // from there.
    WorstRuler r(0, 15030);
    FacePictures::Shown before = pictures.Of(r);
    EXPECT_LT(before.window.origin.x, 0);
    EXPECT_LT(before.window.origin.y, 0);
    EXPECT_GT(before.window.width, kCover.width);  // it stands out past the monitor
    EXPECT_GT(before.face.lines.size(), 10000u);
    const Single x = r.AlongX(600);
    const Single y = r.AlongY(600);
    r.ruler.Form_MouseDown(1, 0, x, y);
    constexpr int kMoves = 200;
    int onlyMoved = 0;
    for (int step = 1; step <= kMoves; ++step) {
        SCOPED_TRACE(step);
        // Moves are counted from the press, so consecutive positions differ by 3 pixels to the
        // left and 1 down, which is what the origins are checked for.
        r.ruler.Form_MouseMove(1, 0, x - step * 3 * 15, y + step * 15);
        const FacePictures::Shown after = pictures.Of(r);
        EXPECT_TRUE(SameShape(before.window, after.window));
        EXPECT_EQ(after.window.origin.x, before.window.origin.x - 3);
        EXPECT_EQ(after.window.origin.y, before.window.origin.y + 1);
        EXPECT_FALSE(after.face.labels.empty());
        onlyMoved += SameFace(before.face, after.face) ? 1 : 0;
        // Each face is compared with the one just before it, so a tick that rounds differently
        // counts against one move and not against all that follow.
        before = after;
    }
    // At least 180 of the 200 moves must keep the face as it was. Demanding all of them would fail
    // on the roundings of the Single positions.
    EXPECT_GE(onlyMoved, kMoves * 9 / 10);
    // The first moves, off the monitor's left, show the face as it was.
    WorstRuler moved(0, 15030);
    const FacePictures::Shown start = pictures.Of(moved);
    // The press point was worked out from the first ruler before its drag. This one starts in the
    // same place, so the point lies on it as well.
    moved.ruler.Form_MouseDown(1, 0, x, y);
    moved.ruler.Form_MouseMove(1, 0, x - 37 * 15, y + 11 * 15);
    const FacePictures::Shown first = pictures.Of(moved);
    EXPECT_TRUE(SameShape(start.window, first.window));
    EXPECT_TRUE(SameFace(start.face, first.face));
    EXPECT_EQ(first.window.origin.x, start.window.origin.x - 37);
}

TEST(RulerWindowMoveTest, AHugeRulersWindowStaysCutToTheMonitor) {
    FacePictures pictures;
    RulerAt r(3000, 4000, 10);
    // About 666,667 pixels, far beyond the monitor and too large for a window that is moved whole,
    // so the window is cut.
    r.m.RulerLength = 1e7f;
    r.Layout();
    const FacePictures::Shown shown = pictures.Of(r);
    EXPECT_GE(shown.window.origin.x, kCover.origin.x);
    EXPECT_GE(shown.window.origin.y, kCover.origin.y);
    EXPECT_LE(shown.window.origin.x + shown.window.width, kCover.origin.x + kCover.width);
    EXPECT_LE(shown.window.origin.y + shown.window.height, kCover.origin.y + kCover.height);
    EXPECT_EQ(shown.window.origin.x + shown.window.width, kCover.origin.x + kCover.width);  // it runs off the right
    EXPECT_FALSE(shown.face.labels.empty());
}

TEST(RulerWindowMoveTest, WhatChangesTheFaceOrTheShapeIsNoMove) {
    struct Change {
        const char* name;
        std::function<void(RulerAt&)> apply;
        bool sameShape;
        // Taken from a fresh fake unless a row gives its own limit, so the other rows run under
        // the usual one.
        PixelSize largestMoved = FakePlatform().largestMoved;
    };
    // The scale and the mark alter only what is drawn, so the outline stays. In the last row the
    // ruler, 378 pixels long, exceeds the limit of 300, so the window is cut at the monitor's
    // edge; with the vertex 100 pixels beyond that edge, both the shape and the face change.
    const Change changes[] = {
        {"a turn", [](RulerAt& r) { r.m.RulerAngle = 10; }, false},
        {"a longer ruler", [](RulerAt& r) { r.m.RulerLength = ToSingle(r.m.RulerLength + 150.0); }, false},
        {"a finer scale", [](RulerAt& r) { r.m.ScalePercent = 50; }, true},
        {"a mark",
         [](RulerAt& r) {
             // Setting a mark takes the whole sequence: Shift goes down, the pointer moves with it
             // held, the click sets the mark, and Shift goes up again.
             r.ruler.Form_KeyDown(kKeyShift, 1);
             r.ruler.Form_MouseMove(0, 1, 4000, 4300);
             r.ruler.Form_MouseDown(1, 1, 4000, 4300);
             r.ruler.Form_MouseUp(1, 1, 4000, 4300);
             r.ruler.Form_KeyUp(kKeyShift, 0);
         },
         true},
        {"a move off the monitor's left, of a ruler wider than the system moves whole",
         [](RulerAt& r) { r.m.VertexX = -1500; },
         false,
         {300, 300}},
    };
    FacePictures pictures;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        RulerAt r(3000, 4000, 0);
        r.platform.largestMoved = change.largestMoved;
        r.Layout();
        const FacePictures::Shown before = pictures.Of(r);
        change.apply(r);
        // Several of the changes only set a field; the layout is what carries them into the
        // record.
        r.Layout();
        const FacePictures::Shown after = pictures.Of(r);
        EXPECT_EQ(SameShape(before.window, after.window), change.sameShape);
        EXPECT_FALSE(SameFace(before.face, after.face));
    }
}

TEST(RulerWindowMoveTest, LeavesOutWhatLiesWhollyOutsideTheWindow) {
    FacePictures pictures;
    RulerAt r(-1500, 4000, 0);             // its first centimetres lie off the monitor
    r.platform.largestMoved = {300, 300};  // the window is cut to the monitor
    r.Layout();
    const FacePictures::Shown shown = pictures.Of(r);
    ASSERT_FALSE(shown.face.labels.empty());
    for (const FacePicture::Label& label : shown.face.labels) {
        const int textPixels = label.length * static_cast<int>(FakeCanvas::kCharWidth / 15);
        const int textReach = static_cast<int>(FakeCanvas::kTextHeight / 15);
        // A kept label's box, grown by one text height, must still touch the window's left edge.
        EXPECT_GE(label.x + textPixels + textReach, 0);
    }
    for (const FacePicture::Line& line : shown.face.lines) {
        // A line may have one end far outside; it should be gone only when both ends lie beyond
        // the reach of the pen.
        EXPECT_FALSE(line.x1 < -kOutlineReach && line.x2 < -kOutlineReach);
    }
    RulerAt onTheMonitor(3000, 4000, 0);
    // The bounds above would also hold if nothing had been left out near the edge, so the count
    // has to be smaller than that of a ruler fully on the monitor.
    EXPECT_LT(shown.face.labels.size(), pictures.Of(onTheMonitor).face.labels.size());
}

TEST(RulerWindowMoveTest, TwoMarksOnTheSamePixelsAreOneLineOfThePicture) {
    FacePictures pictures;
    RulerAt r(3000, 4000, 0);
    for (const Single x : {4000.0f, 4000.0f, 4600.0f}) {
        r.ruler.Form_KeyDown(kKeyShift, 1);
        r.ruler.Form_MouseMove(0, 1, x, 4300);
        r.ruler.Form_MouseDown(1, 1, x, 4300);
        r.ruler.Form_MouseUp(1, 1, x, 4300);
        r.ruler.Form_KeyUp(kKeyShift, 0);
    }
    // Three marks were set, two of them at 4000, so two lines remain.
    EXPECT_EQ(pictures.Of(r).face.marks.size(), 2u);
}

TEST(FacePictureTest, KeepsEachLineOnceToldApartByPenAndEnds) {
    LinesOnce once;
    std::vector<FacePicture::Line> lines;
    const FacePicture::Line tick{5, 0, 5, 9, 1};
    // Four lines that differ from the first in one respect each: the ends swapped, the pen, the
    // column. Swapped ends make another line even though the same pixels are covered.
    const FacePicture::Line kept[] = {tick, {5, 9, 5, 0, 1}, {5, 0, 5, 9, 2}, {6, 0, 6, 9, 1}};
    // Enough lines past the first slots that the set grows while it holds them.
    for (int round = 0; round < 3; ++round) {
        for (int x = 0; x < 3000; ++x) {
            // These run from y 100 to 110 and so cannot coincide with the four kept lines, which
            // lie between 0 and 9.
            once.Add(lines, {x, 100, x, 110, 1});
        }
        for (const FacePicture::Line& line : kept) {
            once.Add(lines, line);
        }
    }
    // 3000 columns and 4 kept lines, all from the first round; the two later rounds add nothing.
    ASSERT_EQ(lines.size(), 3004u);
    // Lines stay in the order of their first arrival, so the four kept ones are the last four.
    EXPECT_TRUE(SameFace({{kept[0], kept[1], kept[2], kept[3]}, {}, {}}, {{lines.end() - 4, lines.end()}, {}, {}}));
    // The set and the vector are emptied together: a set that still knew the tick would refuse it,
    // and the new face would lack the line.
    once.Clear();
    lines.clear();
    once.Add(lines, tick);
    EXPECT_EQ(lines.size(), 1u);  // a cleared set forgets what the last face held
}

TEST(FacePictureTest, OneFieldApartIsAnotherFace) {
    const FacePicture::Line line{5, 0, 5, 9, 1};
    const FacePicture::Label label{20, 30, 2, "12"};
    // The face that each case below repeats with a single difference.
    const FacePicture face{{line}, {label}, {line}};
    struct Case {
        const char* name;
        FacePicture other;
    };
    const Case cases[] = {
        {"the first x", {{{6, 0, 5, 9, 1}}, {label}, {line}}},
        {"the first y", {{{5, 1, 5, 9, 1}}, {label}, {line}}},
        {"the last x", {{{5, 0, 6, 9, 1}}, {label}, {line}}},
        {"the last y", {{{5, 0, 5, 8, 1}}, {label}, {line}}},
        {"the pen", {{{5, 0, 5, 9, 2}}, {label}, {line}}},
        {"a mark's first x", {{line}, {label}, {{6, 0, 5, 9, 1}}}},
        {"a mark's pen", {{line}, {label}, {{5, 0, 5, 9, 2}}}},
        {"the label's x", {{line}, {{21, 30, 2, "12"}}, {line}}},
        {"the label's y", {{line}, {{20, 31, 2, "12"}}, {line}}},
        {"the label's length", {{line}, {{20, 30, 1, "12"}}, {line}}},
        {"the label's text", {{line}, {{20, 30, 2, "13"}}, {line}}},
        {"a line more", {{line, line}, {label}, {line}}},
    };
    EXPECT_TRUE(SameFace(face, face));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(SameFace(face, c.other));
        // Compared both ways round, since a comparison that runs only over the first face's lines
        // would miss the extra line when the shorter face comes first.
        EXPECT_FALSE(SameFace(c.other, face));
    }
}

}  // namespace
}  // namespace ortelo
