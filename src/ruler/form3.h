#pragma once
// The ruler window: a borderless, topmost window over every monitor, cut to the rotated ruler.

#include <vector>

#include "core/forms.h"
#include "core/input.h"
#include "core/numbers.h"
#include "core/platform.h"
#include "core/ruler_operations.h"
#include "core/screen_layout.h"
#include "core/session.h"
#include "core/units.h"
#include "core/window_shape.h"

namespace ortelo {

class Form2;

// The ruler starts 10 cm by 2 cm, and is never shorter than it starts.
constexpr Single kShortestLength = static_cast<Single>(10 * kTwipsPerCentimetre);
constexpr Single kStartWidth = static_cast<Single>(2 * kTwipsPerCentimetre);

// The ruler is a rectangle: the vertex, the far end on the same edge, and the two across from them.
constexpr int kCornerCount = 4;

// Where a pointer event on the ruler window belongs: the window itself or one of the two length strips.
enum class PointerTarget { None, Ruler, Image1, Image2 };

class Form3 final : public RulerOperations {
  public:
    Form3(Session& session, Form2& dialog);

    // Public operations, called by the dialog, the commands and the notification-area code too.
    void SaveNew() override;
    void MeTextUpdate() override;
    void MeProverka() override;
    void MeRotate1(Single& MeRelWidth,
                   Single& MeRelHeight,
                   Single& NewMeAngle,
                   Single& NewMeX,
                   Single& NewMeY) override;
    void MePaint1() override;
    void Repaint() override;
    void MeHide() override;
    void MeShow() override;
    void TakeActivation() override;
    void MeMarksClear() override;
    void MeSetMode(Integer rotate) override;

    // Pointer input in window twips, as the platform reports it; routed to the strips or the window.
    void PointerDown(Integer button, Integer shift, Single x, Single y);
    void PointerMove(Integer buttons, Integer shift, Single x, Single y);
    void PointerUp(Integer button, Integer shift, Single x, Single y);
    void PointerDoubleClick(Single x, Single y);
    // The strip or window that holds the pointer until every button is released, or None.
    PointerTarget Captured() const { return captured_; }
    // A middle drag is under way: the ruler turns and shows the rotate pointer whatever the mode.
    bool MiddleDragging() const { return middleDrag_; }
    Cursor CursorAt(Single x, Single y) const;

    // Events.
    void Form_Load();
    // Closed alone, the ruler counts as hidden: "Показать" and the icon bring it back.
    void Form_Unload();
    // The window closed alone opens again as it was: over the monitors as they are now, laid out from the state
    // it kept.
    void Reopen();
    // The window was closed alone and is not open again.
    bool Closed() const { return closed_; }
    // The monitors' layout, size or pixel size changed (a monitor added or removed, another DPI, another
    // resolution).
    void Form_ScreenChanged();
    // The window needs its face on the screen again: it draws the current state, whatever it last drew.
    void Form_Paint();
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
    // A mouse action on the notification-area icon.
    void TrayIcon_Notify(TrayEvent event);
    // The notification area is gone: a ruler hidden to it, or closed alone, would be out of reach.
    void TrayIcon_Lost();

    Integer FlagRotateOld = kFalse;
    Integer FlagMove = kFalse;
    Single DownX = 0;
    Single DownY = 0;
    Integer FlagShift = kFalse;
    Integer FlagResize = kFalse;
    Long ResizeX = 0;
    Long ResizeY = 0;
    Integer FlagVisible = kFalse;
    // The ruler's outline in twips, closed: the last corner is the first again.
    PointL CornerTw[kCornerCount + 1];
    // The corners of the state as a layout puts them, unrounded: where those above saturate at a Long's
    // bounds, these still tell where a ruler far away lies.
    void Corners(TwipPoint (&corners)[4]) const;
    // The window the last layout shows the ruler in, which its face is drawn for.
    const WindowShape& ShownWindow() const { return shown_; }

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
    void NormaliseAngle(Single& angle);
    void LayOutCorners(Single length, Single width, Single vertexX, Single vertexY);
    // The corners alone, in twips, saturating beyond a Long.
    void PlaceCorners(Single length, Single width, Single vertexX, Single vertexY);
    // The corners from the vertex along the applied angle, unrounded: the vertex itself, the far end, the far
    // edge's far end and its near end.
    void CornerOffsets(Single length, Single width, TwipPoint (&offsets)[4]) const;
    void PlaceLengthHandle(Single angle);
    void MeMarksUpdate();
    void MeAxisFactors();
    void WriteAlongAxisFields();
    void DrawScalePass(Single x, long long k, Single minorStep, Single s, Single c);
    ScreenRect ShownArea();
    Single TurnChange(Single x, Single y) const;
    PointerTarget HitTest(Single x, Single y) const;
    void BeginMark();
    void PlaceMark(Single x, Single y);
    void EndMiddleDrag();
    // Handles the release of every button the window holds that is not among those still down.
    void ReleaseLost(Integer buttons, Integer shift, Single x, Single y);

    void ParkTemplateLine();
    void CoverScreens();
    void BringBack();
    void MarkShown(bool shown);

    Session& session_;
    Form2& dialog_;
    VirtualScreen screens_;  // as the platform last described them
    WindowShape shown_{};    // the window the platform shows the ruler in, as it makes it of the corners
    PointerTarget captured_ = PointerTarget::None;
    Integer buttonsHeld_ = 0;
    bool closed_ = false;      // nothing may reach for the window meanwhile
    bool middleDrag_ = false;  // the middle button went down without modifiers and is not yet released
    bool menuClosed_ = false;  // the press being handled opened the ruler's menu, which has closed
};

}  // namespace ortelo
