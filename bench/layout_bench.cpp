// What the core costs per event, on the fake platform with the face recorded as the backends record it: a move of
// a moving drag and of a turning drag (the layout with its shape, face and marks, and the rewrite of the dialog's
// fields), a repaint, a start, the window's picture a backend makes of the face, every single event of the ruler
// laid along the diagonal at 1 %, and the events of the worst state the dialog can reach.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/program.h"
#include "backends/fake/fake_platform.h"
#include "core/input.h"
#include "core/recording_canvas.h"
#include "dialog/form2_layout.h"

namespace ortelo {
namespace {

// The canvas the backends draw the face on: it records every call, as theirs do, and counts the lines. The
// labels' digits are 8 pixels wide.
class BenchCanvas : public RecordingCanvas {
  public:
    BenchCanvas() { SetMetrics(15, 15, {8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, 16); }

    void Line(Single x1, Single y1, Single x2, Single y2) override {
        ++lines;
        RecordingCanvas::Line(x1, y1, x2, y2);
    }

    long lines = 0;

  private:
    int MeasuredPixels(std::string_view text) const override { return 8 * static_cast<int>(text.size()); }
};

class RecordingPlatform : public FakePlatform {
  public:
    Canvas& RulerCanvas() override { return record; }

    BenchCanvas record;
};

// A started program whose face is recorded as the backends record it.
struct Started {
    Started() : program(platform) { program.Start(); }

    RecordingPlatform platform;
    Program program;
    Module1& m = program.m;
    Form3& ruler = program.form3;
    Form2& dialog = program.form2;
};

// The scale at 1 % along the screen's diagonal: the most ticks and labels a ruler on the screen can show.
void LayDiagonal(Started& s) {
    s.dialog.Text2.SetText("1");
    const double width = s.platform.ScreenWidth();
    const double height = s.platform.ScreenHeight();
    s.m.RulerLength = ToSingle(std::hypot(width, height));
    s.m.VertexX = 0;
    s.m.VertexY = ToSingle(height);
    s.m.RulerAngle = ToSingle(std::atan2(height, width) * 180 / kPi);
    s.ruler.MeRotate1(s.m.RulerLength, s.m.RulerWidth, s.m.RulerAngle, s.m.VertexX, s.m.VertexY);
    s.ruler.SaveNew();
}

// Marks dropped with Shift and a click at as many places along the ruler.
void DropMarks(Started& s, int marks) {
    for (int i = 0; i < marks; ++i) {
        const Single x = ToSingle(s.m.VertexX + i % 5000);
        s.ruler.Form_KeyDown(kKeyShift, kShiftMask);
        s.ruler.Form_MouseMove(0, kShiftMask, x, s.m.VertexY);
        s.ruler.Form_MouseDown(kLeftButton, kShiftMask, x, s.m.VertexY);
        s.ruler.Form_KeyUp(kKeyShift, 0);
    }
}

void CountLines(benchmark::State& state, const Started& s) {
    state.counters["lines"] =
        benchmark::Counter(static_cast<double>(s.platform.record.lines), benchmark::Counter::kAvgIterations);
}

enum Layout { Start, Diagonal };

void Prepare(Started& s, benchmark::State& state) {
    if (state.range(0) == Diagonal) {
        LayDiagonal(s);
    }
    DropMarks(s, static_cast<int>(state.range(1)));
    s.platform.record.lines = 0;
}

// A left drag in Move mode, back and forth along a line: the vertex moves, the ruler does not turn.
void BM_MovingDragMove(benchmark::State& state) {
    Started s;
    Prepare(s, state);
    const Single x = ToSingle(s.m.VertexX + 1000.0);
    const Single y = ToSingle(s.m.VertexY + 500.0);
    s.ruler.PointerDown(kLeftButton, 0, x, y);
    long move = 0;
    for (auto _ : state) {
        const double offset = 15.0 * (++move % 200);
        s.ruler.PointerMove(kLeftButton, 0, ToSingle(x + offset), y);
    }
    CountLines(state, s);
}
BENCHMARK(BM_MovingDragMove)->ArgsProduct({{Start, Diagonal}, {0, 10000}});

// A left drag in Rotate mode round the vertex: every move turns the ruler.
void BM_TurningDragMove(benchmark::State& state) {
    Started s;
    Prepare(s, state);
    s.dialog.MnuFileRotate_Click();
    const double radius = 3000;
    s.ruler.PointerDown(kLeftButton, 0, ToSingle(s.m.SavedX + radius), s.m.SavedY);
    double turn = 0;
    for (auto _ : state) {
        turn += 0.001;
        s.ruler.PointerMove(kLeftButton, 0, ToSingle(s.m.SavedX + radius * std::cos(turn)),
                            ToSingle(s.m.SavedY - radius * std::sin(turn)));
    }
    CountLines(state, s);
}
BENCHMARK(BM_TurningDragMove)->ArgsProduct({{Start, Diagonal}, {0, 10000}});

// The window asks for its face again (shown, uncovered): the face is drawn from the state.
void BM_Repaint(benchmark::State& state) {
    Started s;
    Prepare(s, state);
    for (auto _ : state) {
        s.ruler.Form_Paint();
    }
    CountLines(state, s);
}
BENCHMARK(BM_Repaint)->ArgsProduct({{Start, Diagonal}, {0}});

// The program from nothing to its first face: both windows loaded, the ruler laid out, the icon added.
void BM_Start(benchmark::State& state) {
    for (auto _ : state) {
        Started s;
        benchmark::DoNotOptimize(s.ruler.CornerTw);
    }
}
BENCHMARK(BM_Start);

// What a backend then does with the recorded face: the window's picture (each line once, what lies outside left
// out), which tells a face that only moved from a new one. The third figure: 0, the same picture every time, as
// in a window that only moved; 1, a new one every time, the window a pixel further.
void BM_FacePicture(benchmark::State& state) {
    Started s;
    Prepare(s, state);
    WindowShape window{};
    window.width = s.platform.screen.widthPixels;
    window.height = s.platform.screen.heightPixels;
    FacePicture picture;
    long move = 0;
    for (auto _ : state) {
        window.origin.x = state.range(2) == 0 ? 0 : static_cast<int>(++move % 2);
        s.platform.record.Picture(window, s.program.MarkLines(), picture);
        benchmark::DoNotOptimize(picture.lines.data());
    }
    state.counters["lines"] = static_cast<double>(picture.lines.size());
}
BENCHMARK(BM_FacePicture)->ArgsProduct({{Start, Diagonal}, {0, 10000}, {0, 1}});

// Every event a user can give the ruler laid along the screen's diagonal at 1 %, delivered as the backend does:
// through the program's input, then the windows brought in line. Each lasts from the input to the mirror's end;
// what puts the state back between two of them (a dropped mark cleared, the dialog shown for its ОК) is not
// timed.
struct DiagonalEvent {
    const char* name;
    void (*prepare)(Started&);
    void (*event)(Started&, long);
};

// A point on the middle line of the ruler as it was last settled, that far from the vertex in twips.
TwipPoint AlongRuler(const Started& s, double along) {
    const double angle = static_cast<double>(s.m.SavedAngle) * kPi / 180;
    const double across = static_cast<double>(s.m.RulerWidth) / 2;
    return {s.m.SavedX + along * std::cos(angle) + across * std::sin(angle),
            s.m.SavedY - along * std::sin(angle) + across * std::cos(angle)};
}

double DiagonalLength(Started& s) {
    return std::hypot(s.platform.ScreenWidth(), s.platform.ScreenHeight());
}

void PressOnRuler(Started& s, Integer button) {
    const TwipPoint at = AlongRuler(s, 30000);
    s.program.PointerDown(button, 0, ToSingle(at.x), ToSingle(at.y));
}

// Back and forth along the ruler from where PressOnRuler pressed.
void DragAlong(Started& s, Integer buttons, long event) {
    const TwipPoint at = AlongRuler(s, 30000 + 45.0 * static_cast<double>(event % 200));
    s.program.PointerMove(buttons, 0, ToSingle(at.x), ToSingle(at.y));
}

// Around the vertex, a tenth of a degree a move.
void DragAround(Started& s, Integer buttons, long event) {
    const double turn = static_cast<double>(event) * kPi / 1800;
    s.program.PointerMove(buttons, 0, ToSingle(s.m.SavedX + 30000 * std::cos(turn)),
                          ToSingle(s.m.SavedY - 30000 * std::sin(turn)));
}

void Nothing(Started&) {}

void RotateMode(Started& s) {
    s.program.Clicked(FormId::Dialog, kOption2 + 1);
}

const DiagonalEvent kDiagonalEvents[] = {
    {"Arrow", Nothing, [](Started& s, long event) { s.program.KeyDown(event % 2 == 0 ? kKeyLeft : kKeyRight, 0); }},
    {"CtrlArrow", Nothing,
     [](Started& s, long event) { s.program.KeyDown(event % 2 == 0 ? kKeyUp : kKeyDown, kCtrlMask); }},
    {"ArrowInRotateMode", RotateMode,
     [](Started& s, long event) { s.program.KeyDown(event % 2 == 0 ? kKeyLeft : kKeyRight, 0); }},
    {"ModeKey", Nothing, [](Started& s, long) { s.program.KeyDown(kKeyR, 0); }},
    {"MovingDragMove", [](Started& s) { PressOnRuler(s, kLeftButton); },
     [](Started& s, long event) { DragAlong(s, kLeftButton, event); }},
    {"TurningDragMove",
     [](Started& s) {
         RotateMode(s);
         PressOnRuler(s, kLeftButton);
     },
     [](Started& s, long event) { DragAround(s, kLeftButton, event); }},
    {"MiddleDragMove", [](Started& s) { PressOnRuler(s, kMiddleButton); },
     [](Started& s, long event) { DragAround(s, kMiddleButton, event); }},
    {"LengthDragMove",
     [](Started& s) {
         const TwipPoint at = AlongRuler(s, DiagonalLength(s) - 100);
         s.program.PointerDown(kLeftButton, 0, ToSingle(at.x), ToSingle(at.y));
     },
     [](Started& s, long event) {
         // Shorter and back: the ruler is as long as the screen lets it be.
         const TwipPoint at = AlongRuler(s, DiagonalLength(s) - 100 - 45.0 * static_cast<double>(event % 200));
         s.program.PointerMove(kLeftButton, 0, ToSingle(at.x), ToSingle(at.y));
     }},
    {"PointerOver", Nothing, [](Started& s, long event) { DragAlong(s, 0, event); }},
    {"PressAndRelease", Nothing,
     [](Started& s, long) {
         const TwipPoint at = AlongRuler(s, 30000);
         s.program.PointerDown(kLeftButton, 0, ToSingle(at.x), ToSingle(at.y));
         s.program.MirrorWindows();
         s.program.PointerUp(kLeftButton, 0, ToSingle(at.x), ToSingle(at.y));
     }},
    {"MarkDrop", Nothing,
     [](Started& s, long) {
         const TwipPoint at = AlongRuler(s, 30000);
         s.program.KeyDown(kKeyShift, kShiftMask);
         s.program.MirrorWindows();
         s.program.PointerMove(0, kShiftMask, ToSingle(at.x), ToSingle(at.y));
         s.program.MirrorWindows();
         s.program.PointerDown(kLeftButton, kShiftMask, ToSingle(at.x), ToSingle(at.y));
         s.program.MirrorWindows();
         s.program.KeyUp(kKeyShift, 0);
     }},
    {"Repaint", Nothing, [](Started& s, long) { s.program.Paint(); }},
    {"UnitSwitch", Nothing,
     [](Started& s, long event) { s.program.Clicked(FormId::Dialog, kOption1 + static_cast<int>(event % 2)); }},
    {"Apply", Nothing, [](Started& s, long) { s.program.Clicked(FormId::Dialog, kCommand2); }},
    {"Ok", Nothing, [](Started& s, long) { s.program.Clicked(FormId::Dialog, kCommand1); }},
    {"HideAndShow", Nothing,
     [](Started& s, long event) {
         if (event % 2 == 0) {
             s.dialog.MnuFileTray_Click();
         } else {
             s.dialog.MnuTrayShow_Click();
         }
     }},
};

// What an event leaves behind that the next one must not find: marks pile up, ОК hides the dialog.
void Restore(Started& s) {
    if (s.m.MarkCount > 0) {
        s.dialog.MnuFileClear_Click();
    }
    if (!s.dialog.window.visible) {
        s.dialog.MnuFilePar_Click();
    }
    s.program.MirrorWindows();
}

void BM_DiagonalEvent(benchmark::State& state, const DiagonalEvent& diagonal) {
    Started s;
    LayDiagonal(s);
    s.dialog.MnuFilePar_Click();
    diagonal.prepare(s);
    s.program.MirrorWindows();
    s.platform.record.lines = 0;
    long event = 0;
    for (auto _ : state) {
        diagonal.event(s, ++event);
        s.program.MirrorWindows();
        state.PauseTiming();
        Restore(s);
        state.ResumeTiming();
    }
    CountLines(state, s);
}

[[maybe_unused]] const bool kDiagonalRegistered = [] {
    for (const DiagonalEvent& diagonal : kDiagonalEvents) {
        benchmark::RegisterBenchmark((std::string("BM_DiagonalEvent/") + diagonal.name).c_str(), BM_DiagonalEvent,
                                     diagonal)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

// The worst state the dialog reaches: the vertex a million centimetres left of the screen (applied), a length
// of 99,999,999 cm typed but not applied, 1 %. Then an arrow, a moving-drag move or a unit switch.
enum WorstEvent { Arrow, DragMove, UnitSwitch };

void BM_WorstState(benchmark::State& state) {
    Started s;
    s.dialog.Text2.SetText("1");
    s.dialog.Text1[2].SetText("-1000000");
    s.dialog.Command2_Click();
    s.dialog.Text1[0].SetText("99999999");
    const Single y = ToSingle(s.m.VertexY + 500.0);
    if (state.range(0) == DragMove) {
        s.ruler.PointerDown(kLeftButton, 0, 1000, y);
    }
    s.platform.record.lines = 0;
    long event = 0;
    for (auto _ : state) {
        ++event;
        switch (state.range(0)) {
            case Arrow:
                s.ruler.Form_KeyDown(event % 2 == 0 ? kKeyLeft : kKeyRight, 0);
                break;
            case DragMove:
                s.ruler.PointerMove(kLeftButton, 0, ToSingle(1000.0 + 15 * (event % 200)), y);
                break;
            default:
                s.dialog.SelectOption1(static_cast<int>(event % 2));
                break;
        }
    }
    CountLines(state, s);
}
BENCHMARK(BM_WorstState)->Arg(Arrow)->Arg(DragMove)->Arg(UnitSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ortelo
