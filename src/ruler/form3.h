#pragma once
// The ruler window: a borderless, topmost window over the whole screen, cut to the rotated ruler.

#include <vector>

#include "platform/forms.h"
#include "platform/numbers.h"
#include "platform/platform.h"

namespace ortelo {

class Program;

class Form3 {
public:
    explicit Form3(Program& program);

    // Public operations, called by the dialog, the commands and the notification-area code too.
    void SaveNew();
    void MeTextUpdate();
    void MeProverka();
    void MeRotate1(Single& MeRelWidth, Single& MeRelHeight, Single& NewMeAngle, Single& NewMeX, Single& NewMeY);
    void MePaint1();

    // Events.
    void Form_Load();
    void Form_Paint();
    // The screen's size or pixel size changed (another DPI, another resolution).
    void Form_ScreenChanged();

    Integer FlagRotate = kFalse;
    Integer FlagRotateOld = kFalse;
    Integer FlagMove = kFalse;
    Single DownX = 0;
    Single DownY = 0;
    Integer FlagShift = kFalse;
    Integer FlagResize = kFalse;
    Long ResizeX = 0;
    Long ResizeY = 0;
    Integer FlagVisible = kFalse;
    PointL CornerTw[5];
    PointL CornerPx[5];

    // The window and its controls.
    WindowState window;
    std::vector<LineControl> Line1;  // element 0 is the hidden template of the mark lines
    ImageArea Image2;                // horizontal length-handle strip
    ImageArea Image1;                // vertical length-handle strip

private:
    void MeMarksUpdate();
    void MeAxisFactors();
    void DrawScalePass(Single x, long long k, Single minorStep, Single s, Single c);

    Program& program_;
};

}  // namespace ortelo
