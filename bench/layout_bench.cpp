// What one pointer move costs the core: the layout (shape, face, marks) and the rewrite of the dialog's fields.

#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/fake/fake_platform.h"
#include "ruler/program.h"

namespace ortelo {
namespace {

void LayoutAsAMoveDoes(benchmark::State& state, Long scalePercent, bool diagonalLength) {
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
    Single angle = m.RulerAngle;
    for (auto _ : state) {
        // A rotate drag: each move turns the ruler a little and lays it out afresh.
        angle = ToSingle(angle + 0.01);
        m.RulerAngle = angle;
        program.form3.MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
        program.form3.MeTextUpdate();
    }
    state.counters["lines"] = benchmark::Counter(static_cast<double>(platform.canvas.lines), benchmark::Counter::kAvgIterations);
}

void BM_MoveDefaultRuler(benchmark::State& state) {
    LayoutAsAMoveDoes(state, 100, false);
}
BENCHMARK(BM_MoveDefaultRuler);

void BM_MoveWorstCase(benchmark::State& state) {
    LayoutAsAMoveDoes(state, 1, true);
}
BENCHMARK(BM_MoveWorstCase)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ortelo
