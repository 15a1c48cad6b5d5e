#include <algorithm>
#include <charconv>
#include <cmath>

#include "ruler/form3.h"
#include "ruler/scale_walk.h"

namespace ortelo {

namespace {

constexpr int kOutlinePen = 2;
constexpr int kTickPen = 1;
constexpr double kMajorTick = 240;
constexpr double kHalfTick = 160;
constexpr double kMinorTick = 80;
constexpr int kDivisions = 10;

// How far beyond a pass's own position anything it draws can reach along the axis: its nine minor ticks come
// within one major step, and half a label's box is far less than this.
constexpr double kLabelReach = 2880;

// A point on one of the long edges, in twips.
struct EdgePoint {
    Single x;
    Single y;
};

// The range of axis positions, measured from the vertex, at which a pass can put anything in that area.
struct VisibleSpan {
    double low;
    double high;
};

VisibleSpan SpanOf(const PointL& vertex, Single s, Single c, const ScreenRect& area, double reach) {
    double low = INFINITY;
    double high = -INFINITY;
    const double left = area.left;
    const double top = area.top;
    for (const double cornerX : {left, left + area.width}) {
        for (const double cornerY : {top, top + area.height}) {
            const double along = (cornerX - vertex.x) * c - (cornerY - vertex.y) * s;
            low = std::min(low, along);
            high = std::max(high, along);
        }
    }
    return {low - reach, high + reach};
}

}  // namespace

// The box round the monitors and the ruler's window, in twips.
ScreenRect Form3::ShownArea() {
    Platform& platform = session_.platform;
    const double twipsPerPixelX = platform.TwipsPerPixelX();
    const double twipsPerPixelY = platform.TwipsPerPixelY();
    const ScreenRect& monitors = screens_.bounds;
    const double left = std::min<double>(monitors.left, shown_.origin.x * twipsPerPixelX);
    const double top = std::min<double>(monitors.top, shown_.origin.y * twipsPerPixelY);
    const double right = std::max<double>(static_cast<double>(monitors.left) + monitors.width,
                                          (static_cast<double>(shown_.origin.x) + shown_.width) * twipsPerPixelX);
    const double bottom = std::max<double>(static_cast<double>(monitors.top) + monitors.height,
                                           (static_cast<double>(shown_.origin.y) + shown_.height) * twipsPerPixelY);
    return {ToSingle(left), ToSingle(top), ToSingle(right - left), ToSingle(bottom - top)};
}

void Form3::Form_Paint() {
    MePaint1();
}

void Form3::MePaint1() {
    if (closed_) {
        return;  // the face of a window closed alone is drawn when it opens again
    }
    Platform& platform = session_.platform;
    Canvas& canvas = platform.RulerCanvas();
    Module1& m = session_.m;

    canvas.Clear();
    canvas.SetPenWidth(kOutlinePen);
    for (int i = 0; i < kCornerCount; ++i) {
        canvas.Line(static_cast<Single>(CornerTw[i].x), static_cast<Single>(CornerTw[i].y),
                    static_cast<Single>(CornerTw[i + 1].x), static_cast<Single>(CornerTw[i + 1].y));
    }
    const Single s = ToSingle(std::sin(static_cast<double>(m.AngleRad)));
    const Single c = ToSingle(std::cos(static_cast<double>(m.AngleRad)));
    canvas.SetPenWidth(kTickPen);
    const Single along = m.UnitsPerTwipAlong;
    MeAxisFactors();
    // Where pixels are not square, a layout that turned the ruler after the fields were written has changed
    // the unit along it: the length and the width must not stay in the pixels of the old direction.
    if (m.UnitsPerTwipAlong != along) {
        WriteAlongAxisFields();
    }

    const Single minorStep = ToSingle(static_cast<double>(m.DivTwipsAlong) * m.ScalePercent / 100);
    const Single majorStep = ToSingle(static_cast<double>(minorStep) * kDivisions);
    const Single end = m.RulerLength;

    // Only the passes that can show on the monitors or in the window are drawn: a window cut to the monitors shows
    // none beyond them, and one that is the ruler's whole box holds all of them, however the ruler lies, so that a
    // move leaves the face as it was. The first of them is found by following the Single roundings of the walk
    // from the vertex without drawing, and the drawing stops where nothing more can show or where the Single
    // position stops advancing: a huge length or a far vertex costs no more than a short ruler.
    const VisibleSpan span = SpanOf(CornerTw[0], s, c, ShownArea(), std::fabs(majorStep) + kLabelReach);
    if (!std::isfinite(span.low) || !std::isfinite(span.high) || !std::isfinite(majorStep) || majorStep == 0) {
        return;
    }
    const bool forward = majorStep > 0;
    const ScalePass first = FirstPassReaching(majorStep, forward ? span.low : span.high);
    Single x = first.x;
    for (long long k = first.k; forward ? x <= end : x >= end; ++k) {
        if (forward ? x > span.high : x < span.low) {
            break;
        }
        if (x >= span.low && x <= span.high) {
            DrawScalePass(x, k, minorStep, s, c);  // the walk may have stopped short of the screen
        }
        const Single next = NextPass(x, majorStep);
        if (next == x) {
            break;
        }
        x = next;
    }
}

void Form3::DrawScalePass(Single x, long long k, Single minorStep, Single s, Single c) {
    Canvas& canvas = session_.platform.RulerCanvas();
    const Module1& m = session_.m;
    const PointL& top = CornerTw[0];
    const PointL& bottom = CornerTw[3];
    const auto along = [s, c](const PointL& origin, Single t) {
        return EdgePoint{ToSingle(origin.x + static_cast<double>(c) * t),
                         ToSingle(origin.y - static_cast<double>(s) * t)};
    };
    const auto tick = [&canvas, s, c](EdgePoint from, double length) {
        canvas.Line(from.x, from.y, ToSingle(from.x + length * s), ToSingle(from.y + length * c));
    };

    const EdgePoint a = along(top, x);
    tick(a, kMajorTick);

    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, k * m.LabelStep);
    const std::string_view label(digits, static_cast<std::size_t>(written.ptr - digits));
    const double textWidth = canvas.TextWidth(label);
    const double textHeight = canvas.TextHeight(label);
    canvas.Print(ToSingle((static_cast<double>(m.RulerWidth) * s - textWidth) / 2 + a.x),
                 ToSingle((static_cast<double>(m.RulerWidth) * c - textHeight) / 2 + a.y), label);

    tick(along(bottom, x), -kMajorTick);

    for (int j = 1; j < kDivisions; ++j) {
        const Single t = ToSingle(static_cast<double>(minorStep) * j + x);
        const double length = j == kDivisions / 2 ? kHalfTick : kMinorTick;
        tick(along(top, t), length);
        tick(along(bottom, t), -length);
    }
}

}  // namespace ortelo
