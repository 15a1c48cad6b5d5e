#include <cmath>

#include "dialog/form2.h"
#include "ruler/form3.h"

namespace ortelo {

namespace {

PointL RoundPoint(double x, double y) {
    return {ToLong(x), ToLong(y)};
}

}  // namespace

// The steps of a layout, in the order their effects must happen: the angle, the shape, the length handle,
// the scale of the true size, the face and the marks.
void Form3::MeRotate1(Single& MeRelWidth, Single& MeRelHeight, Single& NewMeAngle, Single& NewMeX, Single& NewMeY) {
    NormaliseAngle(NewMeAngle);
    LayOutCorners(MeRelWidth, MeRelHeight, NewMeX, NewMeY);
    PlaceLengthHandle(NewMeAngle);
    dialog_.TrueSizeFollow();
    MePaint1();
    MeMarksUpdate();
}

// One step each way only: -400 stays -40 and 800 stays 440; sine and cosine repeat anyway.
void Form3::NormaliseAngle(Single& angle) {
    if (angle < 0) {
        angle = ToSingle(angle + 360.0);
    }
    if (angle > 360) {
        angle = ToSingle(angle - 360.0);
    }
    session_.m.AngleRad = ToSingle(angle / 180.0 * kPi);
}

// The corners in twips from the vertex along the applied angle, then in pixels, which cut the window's shape.
void Form3::LayOutCorners(Single length, Single width, Single vertexX, Single vertexY) {
    Platform& platform = session_.platform;
    PlaceCorners(length, width, vertexX, vertexY);
    const double twipsPerPixelX = platform.TwipsPerPixelX();
    const double twipsPerPixelY = platform.TwipsPerPixelY();
    const auto pixels = [twipsPerPixelX, twipsPerPixelY](const PointL& twips) {
        return RoundPoint(twips.x / twipsPerPixelX, twips.y / twipsPerPixelY);
    };
    const PointL corners[4] = {pixels(CornerTw[0]), pixels(CornerTw[1]), pixels(CornerTw[2]), pixels(CornerTw[3])};
    shown_ = ShapeOnWindow(corners, CoverOf(screens_.bounds, platform.TwipsPerPixelX(), platform.TwipsPerPixelY()),
                           platform.LargestMovedWindow());
    if (!closed_) {  // a window closed alone takes its shape when it opens again
        platform.SetRulerShape(corners);
    }
}

void Form3::PlaceCorners(Single length, Single width, Single vertexX, Single vertexY) {
    TwipPoint offsets[4];
    CornerOffsets(length, width, offsets);
    for (int i = 0; i < kCornerCount; ++i) {
        CornerTw[i] = RoundPoint(vertexX + offsets[i].x, vertexY + offsets[i].y);
    }
    CornerTw[kCornerCount] = CornerTw[0];
}

void Form3::Corners(TwipPoint (&corners)[4]) const {
    const Module1& m = session_.m;
    CornerOffsets(m.RulerLength, m.RulerWidth, corners);
    for (TwipPoint& corner : corners) {
        corner = {m.VertexX + corner.x, m.VertexY + corner.y};
    }
}

void Form3::CornerOffsets(Single length, Single width, TwipPoint (&offsets)[4]) const {
    const Single angle = session_.m.AngleRad;
    const double c = std::cos(static_cast<double>(angle));
    const double s = std::sin(static_cast<double>(angle));
    const Single wc = ToSingle(length * c);
    const Single ws = ToSingle(length * s);
    const Single hs = ToSingle(width * s);
    const Single hc = ToSingle(width * c);
    offsets[0] = {0, 0};
    offsets[1] = {wc, -ws};
    offsets[2] = {static_cast<double>(wc) + hs, hc - static_cast<double>(ws)};
    offsets[3] = {hs, hc};
}

// The active length handle lies across the far end: the vertical strip where the ruler points mainly left or
// right, the horizontal one where it points mainly up or down. At 360 degrees or more, neither moves.
void Form3::PlaceLengthHandle(Single angle) {
    const auto placeImage1 = [this](int corner) {
        Image1.enabled = true;
        const double w = Image1.width;
        Image1.left = ToSingle(CornerTw[corner].x - w / 2);
        Image2.enabled = false;
    };
    const auto placeImage2 = [this](int corner) {
        Image1.enabled = false;
        Image2.enabled = true;
        const double h = Image2.height;
        Image2.top = ToSingle(CornerTw[corner].y - h / 2);
    };
    const Single a = angle;
    if (a < 45) {
        placeImage1(2);
    } else if (a < 90) {
        placeImage2(1);
    } else if (a < 135) {
        placeImage2(2);
    } else if (a < 180) {
        placeImage1(1);
    } else if (a < 225) {
        placeImage1(2);
    } else if (a < 270) {
        placeImage2(1);
    } else if (a < 315) {
        placeImage2(2);
    } else if (a < 360) {
        placeImage1(1);
    }
}

void Form3::MeProverka() {
    Module1& m = session_.m;
    Single target = kShortestLength;
    // A length that is not a number counts as too short, so it cannot slip past both limits.
    if (m.RulerLength >= kShortestLength) {
        // The diagonal of the box that bounds every monitor: with one monitor, the screen's.
        const double h = screens_.bounds.height;
        const double w = screens_.bounds.width;
        const Single diagonal = ToSingle(std::sqrt(h * h + w * w));
        if (!(m.RulerLength > diagonal)) {
            return;
        }
        target = diagonal;
    }
    window.enabled = false;
    m.RulerLength = target;
    MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
    window.enabled = true;
}

}  // namespace ortelo
