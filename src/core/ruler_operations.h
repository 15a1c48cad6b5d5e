#pragma once
// The ruler window's public operations and field, as the dialog and its commands call them.

#include "core/numbers.h"

namespace ortelo {

// The ruler's pointer shapes, by the number the window's pointer property takes.
constexpr Integer kDefaultPointer = 0;
constexpr Integer kRotatePointer = 99;

class RulerOperations {
  public:
    virtual void SaveNew() = 0;
    virtual void MeTextUpdate() = 0;
    virtual void MeProverka() = 0;
    virtual void MeRotate1(Single& MeRelWidth,
                           Single& MeRelHeight,
                           Single& NewMeAngle,
                           Single& NewMeX,
                           Single& NewMeY) = 0;
    virtual void MePaint1() = 0;
    // Repaints the ruler window at once, where it is open.
    virtual void Repaint() = 0;
    virtual void MeHide() = 0;
    virtual void MeShow() = 0;
    // The dialog or the About box went away: the ruler, if shown, has the keyboard again.
    virtual void TakeActivation() = 0;
    // Removes every mark line and parks the template again.
    virtual void MeMarksClear() = 0;
    // Takes the drag mode the menu and the dialog now show, with its pointer; during a middle drag, which
    // turns whatever the mode, it is the mode the release returns to.
    virtual void MeSetMode(Integer rotate) = 0;

    Integer FlagRotate = kFalse;
    Integer MousePointer = kDefaultPointer;  // kDefaultPointer or kRotatePointer

  protected:
    ~RulerOperations() = default;
};

}  // namespace ortelo
