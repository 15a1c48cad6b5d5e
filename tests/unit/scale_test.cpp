/*
 * Drives a started ruler against a fake canvas and checks its face from the recorded drawing
 * calls, since nothing is drawn for real. Each test changes the state through the dialog or
 * directly in r.m, triggers a redraw, then filters the call list into labels, ticks or outline
 * edges. Expected positions are recomputed with the same Single roundings as the drawing, so most
 * are compared exactly. For huge or non-finite rulers, the passes found by plain stepping from the
 * vertex serve as the reference for which ones may and must appear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ruler/scale_walk.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

// One label as printed; x and y are the top-left of its text, so its centre lies half the text's
// width and height further on.
struct Printed {
    std::string text;
    Single x;
    Single y;
};

// Keeps the order of drawing, which the tests rely on when they take the index of a label as the
// number of its pass.
std::vector<Printed> Labels(const FakeCanvas& canvas) {
    std::vector<Printed> labels;
    for (const DrawCall& call : canvas.calls) {
        if (call.kind == DrawCall::Print) {
            labels.push_back({call.text, call.x1, call.y1});
        }
    }
    return labels;
}

// The ticks that hang from the edge through the vertex at 0 degrees, as (position along the edge, length).
std::vector<std::pair<Single, Single>> TopTicks(const FakeCanvas& canvas, Single edgeY) {
    std::vector<std::pair<Single, Single>> ticks;
    for (const DrawCall& call : canvas.calls) {
        // The outline's edge starts at this same y, but with pen width 2; the ticks of the
        // opposite edge have pen width 1 but start at another y. Both conditions are needed.
        if (call.kind == DrawCall::Line && call.penWidth == 1 && call.y1 == edgeY) {
            ticks.push_back({call.x1, call.y2 - call.y1});
        }
    }
    return ticks;
}

TEST(ScaleTest, DefaultRulerHasElevenLabelledCentimetres) {
    StartedRuler r;
    const PointL vertex = r.ruler.CornerTw[0];
    const std::vector<Printed> labels = Labels(r.platform.canvas);
    ASSERT_EQ(labels.size(), 11u);
    for (int k = 0; k <= 10; ++k) {
        const std::string text = std::to_string(k);
        EXPECT_EQ(labels[k].text, text);
        const Single width = FakeCanvas::kCharWidth * static_cast<Single>(text.size());
        // The label is centred on its major tick: "10" is two characters wide, so it starts one
        // character width left of vertex.x + 5670.
        EXPECT_EQ(labels[k].x, ToSingle(vertex.x + 567.0 * k - width / 2)) << k;
        EXPECT_EQ(labels[k].y, ToSingle(vertex.y + (1134 - FakeCanvas::kTextHeight) / 2.0)) << k;
    }
    const auto ticks = TopTicks(r.platform.canvas, static_cast<Single>(vertex.y));
    // The last pass, at the very end of the ruler, draws its nine minor ticks too, hence 110 and
    // not 101.
    ASSERT_EQ(ticks.size(), 11u * 10);
    for (int k = 0; k <= 10; ++k) {
        const Single major = ToSingle(vertex.x + 567.0 * k);
        EXPECT_EQ(ticks[k * 10].first, major) << k;
        EXPECT_EQ(ticks[k * 10].second, 240) << k;
        for (int j = 1; j < 10; ++j) {
            // The order of rounding matters: the pass is rounded to Single first, then the tick's
            // offset is added and the sum rounded again. For k = 2 and j = 3 that is 1134 + 170.1,
            // about 1304.1 twips from the vertex.
            const Single t = ToSingle(56.7000008f * static_cast<double>(j) + ToSingle(567.0 * k));
            EXPECT_EQ(ticks[k * 10 + j].first, ToSingle(vertex.x + static_cast<double>(t))) << k << "." << j;
            EXPECT_EQ(ticks[k * 10 + j].second, j == 5 ? 160 : 80) << k << "." << j;
        }
    }
}

TEST(ScaleTest, OutlineIsDrawnTwoPixelsWideFirst) {
    StartedRuler r;
    const std::vector<DrawCall>& calls = r.platform.canvas.calls;
    ASSERT_GE(calls.size(), 7u);
    EXPECT_EQ(calls[0].kind, DrawCall::Clear);
    EXPECT_EQ(calls[1].kind, DrawCall::PenWidth);
    EXPECT_EQ(calls[1].penWidth, 2);
    for (int i = 0; i < 4; ++i) {
        const DrawCall& edge = calls[2 + i];
        EXPECT_EQ(edge.kind, DrawCall::Line);
        EXPECT_EQ(edge.x1, r.ruler.CornerTw[i].x);
        EXPECT_EQ(edge.y1, r.ruler.CornerTw[i].y);
        // For the fourth edge this reads CornerTw[4], the entry that closes the outline.
        EXPECT_EQ(edge.x2, r.ruler.CornerTw[i + 1].x);
        EXPECT_EQ(edge.y2, r.ruler.CornerTw[i + 1].y);
    }
    // The pen goes back to 1 before any tick; that is how the other tests tell ticks from edges.
    EXPECT_EQ(calls[6].penWidth, 1);
}

// The counts follow from the default length of 5670 twips: at 200 % a step is 1134, so 5670 / 1134
// = 5 steps and 6 labels; in twips at 100 % a step is 1000, so the last label stands at 5000.
TEST(ScaleTest, LabelsFollowScaleAndUnit) {
    const struct {
        int unit;
        const char* scale;
        std::vector<std::string> firstLabels;
        std::size_t count;
        double spacing;
    } cases[] = {
        {0, "200", {"0", "1", "2"}, 6, 1134},
        {0, "50", {"0", "1", "2"}, 21, 283.5},
        {1, "100", {"0", "10", "20"}, 11, 567},
        {3, "100", {"0", "1000", "2000"}, 6, 1000},
    };
    for (const auto& c : cases) {
        StartedRuler r;
        r.dialog.Text2.SetText(c.scale);
        r.dialog.Option1_Click(c.unit);
        const std::vector<Printed> labels = Labels(r.platform.canvas);
        ASSERT_EQ(labels.size(), c.count) << c.scale;
        for (std::size_t k = 0; k < c.firstLabels.size(); ++k) {
            EXPECT_EQ(labels[k].text, c.firstLabels[k]);
        }
        // The second label is measured because the first stands at the vertex whatever the
        // spacing. Adding half the width undoes the centring, and the tolerance absorbs the Single
        // rounding of the position.
        const Single width0 = FakeCanvas::kCharWidth * static_cast<Single>(labels[1].text.size());
        EXPECT_NEAR(labels[1].x + width0 / 2 - r.ruler.CornerTw[0].x, c.spacing, 0.01) << c.scale;
    }
}

TEST(ScaleTest, AtNinetyDegreesTicksPointAcrossAndLabelsStayLevel) {
    StartedRuler r("90");
    const PointL p0 = r.ruler.CornerTw[0];
    const PointL p3 = r.ruler.CornerTw[3];
    int top = 0;
    int bottom = 0;
    for (const DrawCall& call : r.platform.canvas.calls) {
        if (call.kind != DrawCall::Line || call.penWidth != 1) {
            continue;
        }
        // Within a twip instead of equal, because the sine and cosine of a rounded angle need not
        // give exactly the corner's whole-number x.
        if (std::fabs(call.x1 - p0.x) < 1) {
            ++top;
            EXPECT_GT(call.x2, call.x1);  // into the ruler, to the right
        } else if (std::fabs(call.x1 - p3.x) < 1) {
            ++bottom;
            EXPECT_LT(call.x2, call.x1);
        }
    }
    EXPECT_EQ(top, 110);
    EXPECT_EQ(bottom, 110);
    const std::vector<Printed> labels = Labels(r.platform.canvas);
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_LT(labels[1].y, labels[0].y);  // counting upward
}

TEST(ScaleTest, ShortAndNegativeLengthsAndScales) {
    const struct {
        Single length;
        Long scale;
        std::size_t labels;
    } cases[] = {
        {0, 100, 1},     // one major step at the vertex
        {-10, 100, 0},   // outline only
        {5670, -50, 0},  // a negative scale, which the field no longer leaves, with a positive length: outline only
        {-5670, -50, 21}, {0, 0, 0},  // a scale of 0 steps nowhere: not even the pass at the vertex
    };
    for (const auto& c : cases) {
        StartedRuler r;
        // Written straight into the state, past the dialog's field, so values the field would not
        // leave reach the drawing.
        r.m.ScalePercent = c.scale;
        r.m.RulerLength = c.length;
        r.Layout();
        EXPECT_EQ(Labels(r.platform.canvas).size(), c.labels) << c.length << " at " << c.scale;
    }
}

TEST(ScaleTest, ARepaintDrawsTheStateNotTheLastFace) {
    StartedRuler r;
    r.dialog.Text2.SetText("50");  // typed, not applied
    r.ruler.MeHide();
    r.ruler.MeShow();
    EXPECT_EQ(Labels(r.platform.canvas).size(), 11u);  // the face last drawn, at 100 %
    r.ruler.Form_Paint();
    const std::vector<Printed> labels = Labels(r.platform.canvas);
    // At 50 % a step is 283.5 twips, and 5670 / 283.5 = 20 steps give 21 labels.
    ASSERT_EQ(labels.size(), 21u);
    EXPECT_EQ(labels[20].text, "20");
}

// The passes as the unbounded loop lays them: Single steps from 0 to the length.
std::vector<Single> PassPositions(Single majorStep, Single length, std::size_t limit) {
    std::vector<Single> positions;
    // The limit is what ends this loop for a huge length: from 2^27 on, neighbouring Singles are
    // 16 apart, so adding 5.67 rounds back to x and the length is never reached.
    for (Single x = 0; x <= length && positions.size() < limit; x = ToSingle(static_cast<double>(x) + majorStep)) {
        positions.push_back(x);
    }
    return positions;
}

TEST(ScaleTest, HugeRulersDrawOnlyWhatShowsAndEveryLabelWhereTheLoopPutsIt) {
    StartedRuler r;
    r.dialog.Text2.SetText("1");  // a 5.67-twip major step
    r.m.VertexX = -100000;
    r.m.VertexY = 8000;
    r.m.RulerLength = 1e30f;
    r.Layout();
    const std::vector<Printed> labels = Labels(r.platform.canvas);
    ASSERT_FALSE(labels.empty());
    const Single majorStep = ToSingle(ToSingle(56.7000008f * 1.0 / 100) * 10.0);
    // 40000 passes of 5.67 twips reach about 226,800, well past the 128,800 where the screen ends
    // along the axis.
    const std::vector<Single> positions = PassPositions(majorStep, 1e30f, 40000);
    for (const Printed& label : labels) {
        const std::size_t k = std::stoul(label.text);
        ASSERT_LT(k, positions.size());
        const Single width = FakeCanvas::kCharWidth * static_cast<Single>(label.text.size());
        EXPECT_EQ(label.x, ToSingle((0 - width) / 2 + ToSingle(-100000 + static_cast<double>(positions[k]))));
    }
    // Every label whose pass lies on the screen is drawn; none far beyond it is.
    std::size_t onScreen = 0;
    for (const Single x : positions) {
        onScreen += (-100000 + x >= 0 && -100000 + x <= 28800) ? 1 : 0;
    }
    EXPECT_GE(labels.size(), onScreen);
    EXPECT_LT(labels.size(), onScreen + 2000);
    // The screen starts 100,000 twips along, near pass 17,637; drawing may begin at most about
    // 1000 passes earlier.
    EXPECT_GE(std::stoul(labels.front().text), 100000 / 5.67 - 1000);
}

// The passes the walk from the vertex reaches, every Single step taken one by one, whose positions lie between
// low and high along the axis: how many passes came before each.
std::vector<long long> PassesBetween(Single majorStep, Single end, double low, double high) {
    std::vector<long long> passes;
    const bool forward = majorStep > 0;
    long long k = 0;
    for (Single x = 0; forward ? x <= end : x >= end; ++k) {
        // Leaves on the far side as seen in the walking direction; low and high stay in numeric
        // order even when the steps are negative.
        if (forward ? x > high : x < low) {
            break;
        }
        if (x >= low && x <= high) {
            passes.push_back(k);
        }
        const Single next = NextPass(x, majorStep);
        // A step too small to change x would repeat the same pass for ever, so the walk ends here,
        // as it must for an infinite end.
        if (next == x) {
            break;
        }
        x = next;
    }
    return passes;
}

// A pass farther from the screen than its own minor ticks and half a label's box reach puts nothing on it.
constexpr double kPassReach = 2880;

// Brackets the drawn passes between two reference lists: those on the screen must all appear, and
// those drawn must all lie within reach of it.
TEST(ScaleTest, NoValueTheStateCanHoldHangsTheDrawing) {
    const struct {
        Single length;
        Single angle;
        Single x;
        const char* scale;
    } cases[] = {
        {INFINITY, 0, 0, "1"},   {-INFINITY, 0, 0, "-1"},     {NAN, 0, 0, "1"},          {1e30f, 0, 1e30f, "1"},
        {1e30f, 0, -1e30f, "1"}, {1e30f, NAN, 0, "1"},        {1e30f, INFINITY, 0, "1"}, {1e30f, 33, 0, "999"},
        {-1e30f, 0, 1e9f, "-1"}, {3e38f, 0, 0, "&H7FFFFFFF"},
    };
    for (const auto& c : cases) {
        StartedRuler r;
        r.dialog.Text2.SetText(c.scale);
        r.m.RulerLength = c.length;
        r.m.RulerAngle = c.angle;
        r.m.VertexX = c.x;
        r.Layout();
        const FakeCanvas& canvas = r.platform.canvas;
        EXPECT_LT(canvas.calls.size(), 200000u) << c.length << " " << c.angle << " " << c.x;

        // Where the screen lies along the ruler's axis, measured from the vertex; with an angle that is no
        // number, nowhere.
        const double sine = ToSingle(std::sin(static_cast<double>(r.m.AngleRad)));
        const double cosine = ToSingle(std::cos(static_cast<double>(r.m.AngleRad)));
        const PointL vertex = r.ruler.CornerTw[0];
        double low = INFINITY;
        double high = -INFINITY;
        for (const double screenX : {0.0, static_cast<double>(r.platform.ScreenWidth())}) {
            for (const double screenY : {0.0, static_cast<double>(r.platform.ScreenHeight())}) {
                // Projects a screen corner onto the axis. The sine is subtracted because y grows
                // downward while the angle turns upward: at 90 degrees a point 1000 twips above
                // the vertex has dy = -1000 and lies 1000 along.
                const double along = (screenX - vertex.x) * cosine - (screenY - vertex.y) * sine;
                // The argument order matters: with a NaN as second argument std::min and std::max
                // return the first, so an angle that is no number leaves low and high infinite and
                // both lists below empty.
                low = std::min(low, along);
                high = std::max(high, along);
            }
        }
        // Rounded to Single at each stage, as the steps are sensitive to the last bit and errors
        // would add up over thousands of passes.
        const Single minorStep = ToSingle(static_cast<double>(r.m.DivTwipsAlong) * r.m.ScalePercent / 100);
        const Single majorStep = ToSingle(static_cast<double>(minorStep) * 10);
        const double reach = std::fabs(majorStep) + kPassReach;
        std::vector<long long> onScreen;
        std::vector<long long> within;
        if (std::isfinite(low) && std::isfinite(high)) {
            onScreen = PassesBetween(majorStep, c.length, low, high);
            within = PassesBetween(majorStep, c.length, low - reach, high + reach);
        }

        // Every pass on the screen is drawn, in order, and none that could not reach it: each with its label
        // and its twenty ticks, after the four edges of the outline.
        std::vector<long long> drawn;
        for (const Printed& label : Labels(canvas)) {
            // Dividing by the label step turns the printed number back into the count of passes
            // that PassesBetween yields.
            drawn.push_back(std::stoll(label.text) / r.m.LabelStep);
        }
        const auto what = [&c] {
            return std::to_string(c.length) + " at " + std::to_string(c.angle) + " from " + std::to_string(c.x);
        };
        // std::includes needs ascending ranges, so this relies on the passes being drawn in order.
        EXPECT_TRUE(std::includes(drawn.begin(), drawn.end(), onScreen.begin(), onScreen.end()))
            << what() << ": " << onScreen.size() << " passes on the screen, " << drawn.size() << " drawn";
        // Each pass occurs once in within, so a pass drawn twice fails here as well.
        EXPECT_TRUE(std::includes(within.begin(), within.end(), drawn.begin(), drawn.end()))
            << what() << ": " << within.size() << " passes within reach, " << drawn.size() << " drawn";
        const auto lines = std::count_if(canvas.calls.begin(), canvas.calls.end(),
                                         [](const DrawCall& call) { return call.kind == DrawCall::Line; });
        // Ten ticks from each long edge make twenty a pass; with no pass drawn the four outline
        // edges must still be there.
        EXPECT_EQ(static_cast<std::size_t>(lines), 4 + 20 * drawn.size()) << what();
    }
}

}  // namespace
}  // namespace ortelo
