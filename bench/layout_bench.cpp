// What one pointer move costs the core: the layout (shape, face, marks) and the rewrite of the dialog's fields.

#include <benchmark/benchmark.h>

#include <cmath>

#include "backends/fake/fake_platform.h"
#include "app/program.h"

namespace ortelo {
namespace {

void LayoutAsAMoveDoes(benchmark::State& state, Long scalePercent, bool diagonalLength, int marks = 0) {
    FakePlatform platform;
    platform.canvas.recording = false;
    Program program(platform);
    program.Start();
    Module1& m = program.m;
    m.ScalePercent = scalePercent;
    if (diagonalLength) {
        m.RulerLength = ToSingle(std::hypot(platform.ScreenWidth(), platform.ScreenHeight()));
        m.VertexX = 0;
        m.VertexY = 0;
        m.RulerAngle = ToSingle(-std::atan2(platform.ScreenHeight(), platform.ScreenWidth()) * 180 / kPi);
    }
    for (int i = 0; i < marks; ++i) {
        program.form3.Form_KeyDown(16, 1);
        program.form3.Form_MouseMove(0, 1, ToSingle(m.VertexX + i % 5000), m.VertexY);
        program.form3.Form_KeyUp(16, 0);
        program.form3.Form_KeyDown(16, 1);
        program.form3.Form_MouseDown(1, 1, ToSingle(m.VertexX + i % 5000), m.VertexY);
    }
    // A rotate drag: each move turns the ruler a little about its vertex and lays it out afresh.
    program.form2.MnuFileRotate_Click();
    program.form3.SaveNew();
    const double radius = 3000;
    program.form3.Form_MouseDown(1, 0, ToSingle(m.SavedX + radius), m.SavedY);
    double turn = 0;
    for (auto _ : state) {
        turn += 0.001;
        program.form3.Form_MouseMove(1, 0, ToSingle(m.SavedX + radius * std::cos(turn)),
                                     ToSingle(m.SavedY - radius * std::sin(turn)));
    }
    state.counters["lines"] =
        benchmark::Counter(static_cast<double>(platform.canvas.lines), benchmark::Counter::kAvgIterations);
}

void BM_MoveDefaultRuler(benchmark::State& state) {
    LayoutAsAMoveDoes(state, 100, false);
}
BENCHMARK(BM_MoveDefaultRuler);

void BM_MoveWorstCase(benchmark::State& state) {
    LayoutAsAMoveDoes(state, 1, true);
}
BENCHMARK(BM_MoveWorstCase)->Unit(benchmark::kMicrosecond);

// The whole of a rotate drag's move, marks included: they are laid out again at every move.
void BM_MoveWithMarks(benchmark::State& state) {
    LayoutAsAMoveDoes(state, 100, false, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_MoveWithMarks)->Arg(0)->Arg(100)->Arg(1000)->Arg(32767);

}  // namespace
}  // namespace ortelo
