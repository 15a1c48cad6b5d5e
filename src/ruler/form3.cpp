#include "ruler/form3.h"

#include "core/angle.h"
#include "core/screen_layout.h"
#include "dialog/form2.h"
#include "ruler/command_line.h"
#include "ruler/tray_tip.h"

namespace ortelo {

Form3::Form3(Session& session, Form2& dialog) : session_(session), dialog_(dialog) {
    // The design layout; start-up moves both strips across the whole screen.
    Line1.resize(1);
    Image2 = {0, 5640, 7815, 195, true};
    Image1 = {7620, 0, 195, 5835, true};
}

void Form3::Form_Load() {
    Platform& platform = session_.platform;
    Module1& m = session_.m;
    session_.Load(FormId::Dialog);
    platform.SetTopmost(FormId::Ruler);
    CoverScreens();
    FlagRotate = kFalse;
    m.RulerLength = kShortestLength;
    m.RulerWidth = kStartWidth;
    m.RulerAngle = 0;
    m.VertexX = ToSingle((platform.ScreenWidth() - static_cast<double>(m.RulerLength)) / 2);
    m.VertexY = ToSingle((platform.ScreenHeight() - static_cast<double>(m.RulerWidth)) / 2);
    // Across the whole of every monitor, as the window is.
    Image1 = {ToSingle(static_cast<double>(m.VertexX) + m.RulerLength - Image1.width / 2.0), screens_.bounds.top, 400,
              screens_.bounds.height, Image1.enabled};
    Image2 = {screens_.bounds.left, ToSingle(static_cast<double>(m.VertexY) + m.RulerWidth - Image2.height / 2.0),
              screens_.bounds.width, 400, Image2.enabled};
    m.RulerAngle = ReducedAngle(ReadStartAngle(platform.CommandLineArgument()));
    MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
    SaveNew();
    m.AppTitle = kAppTitle;
    platform.TrayAdd(TrayTip(m.AppTitle));
    FlagVisible = kTrue;
    m.MarkCount = 0;
    m.MarkPending = kFalse;
    ParkTemplateLine();
}

void Form3::SaveNew() {
    Module1& m = session_.m;
    m.SavedX = m.VertexX;
    m.SavedY = m.VertexY;
    m.SavedAngle = m.RulerAngle;
    MeTextUpdate();
}

// The window, and the length strips across it, cover every monitor from the box that bounds them; positions
// keep the primary monitor's top-left corner as their origin.
void Form3::CoverScreens() {
    screens_ = session_.platform.Screens();
    window.left = screens_.bounds.left;
    window.top = screens_.bounds.top;
    window.width = screens_.bounds.width;
    window.height = screens_.bounds.height;
    dialog_.TrueSizeScreens(screens_);
}

// The state is in twips and stays; the window covers the monitors again, a ruler that no monitor shows any
// more comes back onto the nearest one, the pixel unit takes the new pixel size, and the shape is cut anew in
// the new pixels.
void Form3::Form_ScreenChanged() {
    Module1& m = session_.m;
    CoverScreens();
    Image1.top = screens_.bounds.top;
    Image1.height = screens_.bounds.height;
    Image2.left = screens_.bounds.left;
    Image2.width = screens_.bounds.width;
    Form2& dialog = dialog_;
    for (std::size_t i = 0; i < dialog.Option1.size(); ++i) {
        if (dialog.Option1[i].value) {
            dialog.Option1_Click(static_cast<int>(i));
        }
    }
    MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
    // Judged as it now lies, with whatever was typed and not applied: that is what the layout shows. Its corners
    // unrounded, for a ruler far beyond a Long's twips, whose rounded corners saturate, lies where they do not.
    TwipPoint corners[4];
    Corners(corners);
    if (!OnSomeMonitor(screens_, corners)) {
        // A length typed far beyond the monitors is brought within them as Apply would, or no place would show
        // the ruler once its far vertex is read back through the fields' seven digits.
        MeProverka();
        BringBack();
        MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
        SaveNew();  // the next drag starts from where the ruler now lies
    }
}

// Onto the monitor nearest to the ruler's middle, as little moved as the monitor allows.
void Form3::BringBack() {
    Module1& m = session_.m;
    TwipPoint offsets[4];
    CornerOffsets(m.RulerLength, m.RulerWidth, offsets);
    const TwipPoint vertex{m.VertexX, m.VertexY};
    const int nearest = MonitorNearest(screens_, vertex.x + offsets[2].x / 2, vertex.y + offsets[2].y / 2);
    if (nearest < 0) {
        return;
    }
    const TwipPoint placed = VertexOnMonitor(screens_.monitors[static_cast<std::size_t>(nearest)], vertex, offsets);
    m.VertexX = ToSingle(placed.x);
    m.VertexY = ToSingle(placed.y);
}

}  // namespace ortelo
