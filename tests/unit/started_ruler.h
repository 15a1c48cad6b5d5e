#pragma once
// A ruler started on the fake platform, as the platform starts the real program.

#include <cmath>
#include <functional>
#include <string>

#include "app/program.h"
#include "backends/fake/fake_platform.h"

namespace ortelo {

struct StartedRuler {
    explicit StartedRuler(std::string commandLine = "",
                          FakeScreen screen = {},
                          char decimalSeparator = '.',
                          FrameExtent frame = {})
        : platform(screen), program(platform) {
        platform.commandLine = std::move(commandLine);
        platform.decimalSeparator = decimalSeparator;
        platform.frame = frame;
        program.Start();
    }

    // A ruler started on a platform set up first: monitors beside the primary, physical sizes.
    explicit StartedRuler(const std::function<void(FakePlatform&)>& setUp) : program(platform) {
        setUp(platform);
        program.Start();
    }

    // Lays the ruler out again from the shared state, as every caller of MeRotate1 does.
    void Layout() {
        Module1& m = program.m;
        program.form3.MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
    }

    // The window manager's close of the ruler window alone, with the windows brought in line before and after it
    // as a backend brings them after every event.
    void CloseRulerAlone() {
        program.MirrorWindows();
        program.CloseRequested(FormId::Ruler);
        program.MirrorWindows();
    }

    FakePlatform platform;
    Program program;
    Module1& m = program.m;
    Form3& ruler = program.form3;
    Form2& dialog = program.form2;
};

// The Single just below a bound, for cases on both sides of a test.
inline Single JustBelow(Single bound) {
    return std::nextafter(bound, 0.0f);
}

// The unit options of the dialog, by their place.
constexpr int kUnitTwips = 3;
constexpr int kUnitPixels = 4;

// A ruler laid out at a vertex and an angle, at rest after a release: its snapshot holds what the fields read
// back in the unit chosen before.
struct RulerAt : StartedRuler {
    RulerAt(Single x, Single y, Single angle, int unit = 0, FakeScreen screen = {}) : StartedRuler("", screen) {
        dialog.SelectOption1(unit);
        m.VertexX = x;
        m.VertexY = y;
        m.RulerAngle = angle;
        Layout();
        ruler.SaveNew();
        ruler.SaveNew();
    }
};

}  // namespace ortelo
