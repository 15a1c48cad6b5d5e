#pragma once
// The ruler window: a borderless, topmost window over the whole screen, cut to the rotated ruler.

#include <vector>

#include "platform/forms.h"
#include "platform/numbers.h"
#include "platform/platform.h"

namespace ortelo {

class Program;

// Where a pointer event on the ruler window belongs: the window itself or one of the two length strips.
enum class PointerTarget { None, Ruler, Image1, Image2 };

// The pointer shapes the backend shows.
enum class Cursor { Default, Rotate, SizeNorthSouth, SizeWestEast };

class Form3 {
  public:
    explicit Form3(Program& program);

    // Public operations, called by the dialog, the commands and the notification-area code too.
    void SaveNew();
    void MeTextUpdate();
    void MeProverka();
    void MeRotate1(Single& MeRelWidth, Single& MeRelHeight, Single& NewMeAngle, Single& NewMeX, Single& NewMeY);
    void MePaint1();
    void MeHide();
    void MeShow();

    // Pointer input in window twips, as the platform reports it; routed to the strips or the window.
    void PointerDown(Integer button, Integer shift, Single x, Single y);
    void PointerMove(Integer buttons, Integer shift, Single x, Single y);
    void PointerUp(Integer button, Integer shift, Single x, Single y);
    void PointerDoubleClick(Single x, Single y);
    // The strip or window that holds the pointer until every button is released, or None.
    PointerTarget Captured() const { return captured_; }
    Cursor CursorAt(Single x, Single y) const;

    // Events.
    void Form_Load();
    // The screen's size or pixel size changed (another DPI, another resolution).
    void Form_ScreenChanged();
    void Form_MouseDown(Integer Button, Integer Shift, Single X, Single Y);
    void Form_MouseMove(Integer Button, Integer Shift, Single X, Single Y);
    void Form_MouseUp(Integer Button, Integer Shift, Single X, Single Y);
    void Form_DblClick();
    void Form_KeyDown(Integer KeyCode, Integer Shift);
    void Form_KeyUp(Integer KeyCode, Integer Shift);
    void Image1_MouseDown(Integer Button, Integer Shift, Single X, Single Y);
    void Image1_MouseMove(Integer Button, Integer Shift, Single X, Single Y);
    void Image1_MouseUp(Integer Button, Integer Shift, Single X, Single Y);
    void Image2_MouseDown(Integer Button, Integer Shift, Single X, Single Y);
    void Image2_MouseMove(Integer Button, Integer Shift, Single X, Single Y);
    void Image2_MouseUp(Integer Button, Integer Shift, Single X, Single Y);
    // A mouse action on the notification-area icon, by the number of the mouse message it received.
    void TrayIcon_Notify(int mouseMessage);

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
    Integer MousePointer = 0;  // 0 the default pointer, 99 the rotate pointer

    // The window and its controls.
    WindowState window;
    std::vector<LineControl> Line1;  // element 0 is the hidden template of the mark lines
    ImageArea Image2;                // horizontal length-handle strip
    ImageArea Image1;                // vertical length-handle strip

  private:
    using PointerHandler = void (Form3::*)(Integer, Integer, Single, Single);
    struct PointerHandlers {
        PointerHandler ruler;
        PointerHandler image1;
        PointerHandler image2;
    };
    void Route(PointerTarget target,
               const PointerHandlers& handlers,
               Integer button,
               Integer shift,
               Single x,
               Single y);
    void MeMarksUpdate();
    void MeAxisFactors();
    void DrawScalePass(Single x, long long k, Single minorStep, Single s, Single c);
    Single TurnChange(Single x, Single y) const;
    PointerTarget HitTest(Single x, Single y) const;
    void BeginMark();
    void PlaceMark(Single x, Single y);

    Program& program_;
    PointerTarget captured_ = PointerTarget::None;
    Integer buttonsHeld_ = 0;
    bool middleDrag_ = false;  // the middle button went down without modifiers and is not yet released
};

}  // namespace ortelo
