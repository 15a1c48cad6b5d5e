#include "ruler/form3.h"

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
    window.left = 0;
    window.top = 0;
    window.width = platform.ScreenWidth();
    window.height = platform.ScreenHeight();
    FlagRotate = kFalse;
    m.RulerLength = kShortestLength;
    m.RulerWidth = kStartWidth;
    m.RulerAngle = 0;
    m.VertexX = ToSingle((platform.ScreenWidth() - static_cast<double>(m.RulerLength)) / 2);
    m.VertexY = ToSingle((platform.ScreenHeight() - static_cast<double>(m.RulerWidth)) / 2);
    Image1 = {ToSingle(static_cast<double>(m.VertexX) + m.RulerLength - Image1.width / 2.0), 0, 400,
              platform.ScreenHeight(), Image1.enabled};
    Image2 = {0, ToSingle(static_cast<double>(m.VertexY) + m.RulerWidth - Image2.height / 2.0), platform.ScreenWidth(),
              400, Image2.enabled};
    m.RulerAngle = ReadStartAngle(platform.CommandLineArgument());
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

// The state is in twips and stays; the window and the length strips cover the screen again, the pixel unit
// takes the new pixel size, and the shape is cut anew in the new pixels.
void Form3::Form_ScreenChanged() {
    Platform& platform = session_.platform;
    Module1& m = session_.m;
    window.width = platform.ScreenWidth();
    window.height = platform.ScreenHeight();
    Image1.height = platform.ScreenHeight();
    Image2.width = platform.ScreenWidth();
    Form2& dialog = dialog_;
    for (std::size_t i = 0; i < dialog.Option1.size(); ++i) {
        if (dialog.Option1[i].value) {
            dialog.Option1_Click(static_cast<int>(i));
        }
    }
    MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
}

}  // namespace ortelo
