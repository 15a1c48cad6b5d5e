#pragma once
// The core on the fake platform, given the same start and the same input as the real program: what the
// ruler must then look like.

#include <string>
#include <vector>

#include "app/program.h"
#include "backends/fake/fake_platform.h"
#include "backends/qt/qt_canvas.h"

namespace ortelo::probe {

// The fake platform whose face is drawn by the native program's own canvas, in its font: the labels are
// measured and laid out as the program lays them out, and painted pixel for pixel as it paints them.
struct ProbePlatform : FakePlatform {
    explicit ProbePlatform(FakeScreen screen);
    Canvas& RulerCanvas() override { return face; }
    qt::QtCanvas face;
};

struct Replay {
    Replay(int screenWidth, int screenHeight, Single twipsPerPixel, std::string commandLine);
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Runs one input step, in pixels of the screen: "down:B:S:X:Y", "move:B:S:X:Y", "up:B:S:X:Y",
    // "dbl:X:Y", "key:CODE:S" (a press and a release), "keydown:CODE:S", "keyup:CODE:S"; "field:INDEX:TEXT" writes a
    // text into the dialog's Text1(INDEX) as typing it does, "scale:TEXT" into its scale field, "apply" presses
    // "Применить". False for a step it cannot read.
    bool Run(const std::string& step);

    ProbePlatform platform;
    Program program;
};

}  // namespace ortelo::probe
