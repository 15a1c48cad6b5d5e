// Which of the two length strips or the window itself gets a pointer event. A press keeps its target until
// every button is released, so a drag goes on when the pointer leaves the shape.

#include "ruler/form3.h"

namespace ortelo {

namespace {

bool Contains(const ImageArea& strip, Single x, Single y) {
    return strip.enabled && x >= strip.left && x < strip.left + strip.width && y >= strip.top &&
           y < strip.top + strip.height;
}

}  // namespace

PointerTarget Form3::HitTest(Single x, Single y) const {
    // Image1 lies above Image2 in the window's order; both are enabled only before the first layout and
    // after one at 360 degrees or more.
    if (Contains(Image1, x, y)) {
        return PointerTarget::Image1;
    }
    if (Contains(Image2, x, y)) {
        return PointerTarget::Image2;
    }
    return PointerTarget::Ruler;
}

Cursor Form3::CursorAt(Single x, Single y) const {
    switch (captured_ != PointerTarget::None ? captured_ : HitTest(x, y)) {
        case PointerTarget::Image1:
            return Cursor::SizeWestEast;
        case PointerTarget::Image2:
            return Cursor::SizeNorthSouth;
        default:
            return MousePointer == kRotatePointer ? Cursor::Rotate : Cursor::Default;
    }
}

// Hands the event to the target's handler, with the position measured from a strip's own top-left corner.
void Form3::Route(PointerTarget target,
                  const PointerHandlers& handlers,
                  Integer button,
                  Integer shift,
                  Single x,
                  Single y) {
    switch (target) {
        case PointerTarget::Image1:
            (this->*handlers.image1)(button, shift, ToSingle(static_cast<double>(x) - Image1.left),
                                     ToSingle(static_cast<double>(y) - Image1.top));
            break;
        case PointerTarget::Image2:
            (this->*handlers.image2)(button, shift, ToSingle(static_cast<double>(x) - Image2.left),
                                     ToSingle(static_cast<double>(y) - Image2.top));
            break;
        default:
            (this->*handlers.ruler)(button, shift, x, y);
            break;
    }
}

void Form3::ReleaseLost(Integer buttons, Integer shift, Single x, Single y) {
    for (const Integer button : {kLeftButton, kRightButton, kMiddleButton}) {
        if ((buttonsHeld_ & button) != 0 && (buttons & button) == 0) {
            PointerUp(button, shift, x, y);
        }
    }
}

void Form3::PointerDown(Integer button, Integer shift, Single x, Single y) {
    if (captured_ == PointerTarget::None) {
        captured_ = HitTest(x, y);
    }
    buttonsHeld_ = static_cast<Integer>(buttonsHeld_ | button);
    menuClosed_ = false;
    Route(captured_, {&Form3::Form_MouseDown, &Form3::Image1_MouseDown, &Form3::Image2_MouseDown}, button, shift, x, y);
    // The menu this press opened took the release of every button let go while it was open, as its choice
    // needs them all up.
    if (menuClosed_ && window.loaded) {
        menuClosed_ = false;
        ReleaseLost(0, shift, x, y);
    }
}

void Form3::PointerMove(Integer buttons, Integer shift, Single x, Single y) {
    // A release the window never saw (one another window took) shows here as a button no longer held: it is
    // handled as if it had come, so no drag, mode or capture outlives its button.
    ReleaseLost(buttons, shift, x, y);
    Route(captured_ != PointerTarget::None ? captured_ : HitTest(x, y),
          {&Form3::Form_MouseMove, &Form3::Image1_MouseMove, &Form3::Image2_MouseMove}, buttons, shift, x, y);
}

void Form3::PointerUp(Integer button, Integer shift, Single x, Single y) {
    const PointerTarget target = captured_ != PointerTarget::None ? captured_ : HitTest(x, y);
    buttonsHeld_ = static_cast<Integer>(buttonsHeld_ & ~button);
    if (buttonsHeld_ == 0) {
        captured_ = PointerTarget::None;
    }
    Route(target, {&Form3::Form_MouseUp, &Form3::Image1_MouseUp, &Form3::Image2_MouseUp}, button, shift, x, y);
}

void Form3::PointerDoubleClick(Single x, Single y) {
    if (HitTest(x, y) == PointerTarget::Ruler) {
        Form_DblClick();
    }
}

}  // namespace ortelo
