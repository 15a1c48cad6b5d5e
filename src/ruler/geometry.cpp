#include <cmath>

#include "ruler/form3.h"

namespace ortelo {

namespace {

PointL RoundPoint(double x, double y) {
    return {ToLong(x), ToLong(y)};
}

}  // namespace

void Form3::MeRotate1(Single& MeRelWidth, Single& MeRelHeight, Single& NewMeAngle, Single& NewMeX, Single& NewMeY) {
    Platform& platform = session_.platform;
    Module1& m = session_.m;

    // One step each way only: -400 stays -40 and 800 stays 440; sine and cosine repeat anyway.
    if (NewMeAngle < 0) {
        NewMeAngle = ToSingle(NewMeAngle + 360.0);
    }
    if (NewMeAngle > 360) {
        NewMeAngle = ToSingle(NewMeAngle - 360.0);
    }
    m.AngleRad = ToSingle(NewMeAngle / 180.0 * kPi);

    const double c = std::cos(static_cast<double>(m.AngleRad));
    const double s = std::sin(static_cast<double>(m.AngleRad));
    const Single wc = ToSingle(MeRelWidth * c);
    const Single ws = ToSingle(MeRelWidth * s);
    const Single hs = ToSingle(MeRelHeight * s);
    const Single hc = ToSingle(MeRelHeight * c);
    const double x = NewMeX;
    const double y = NewMeY;
    CornerTw[0] = RoundPoint(x, y);
    CornerTw[1] = RoundPoint(x + wc, y - ws);
    CornerTw[2] = RoundPoint(x + wc + hs, y - ws + hc);
    CornerTw[3] = RoundPoint(x + hs, y + hc);
    CornerTw[4] = CornerTw[0];

    const double twipsPerPixelX = platform.TwipsPerPixelX();
    const double twipsPerPixelY = platform.TwipsPerPixelY();
    for (int i = 0; i < 5; ++i) {
        CornerPx[i] = RoundPoint(CornerTw[i].x / twipsPerPixelX, CornerTw[i].y / twipsPerPixelY);
    }
    platform.SetRulerShape({CornerPx[0], CornerPx[1], CornerPx[2], CornerPx[3]});

    // The active length handle lies across the far end: the vertical strip where the ruler points mainly
    // left or right, the horizontal one where it points mainly up or down.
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
    const Single a = NewMeAngle;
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

    MePaint1();
    MeMarksUpdate();
}

void Form3::MeProverka() {
    Platform& platform = session_.platform;
    Module1& m = session_.m;
    Single target = kShortestLength;
    // A length that is not a number counts as too short, so it cannot slip past both limits.
    if (m.RulerLength >= kShortestLength) {
        const double h = platform.ScreenHeight();
        const double w = platform.ScreenWidth();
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
