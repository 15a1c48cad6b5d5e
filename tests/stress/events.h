#pragma once
// The user's events on a running ruler, drawn from a source of choices: a seeded generator for the soak, the
// fuzzer's bytes for the session target. One drawing for both, so what one finds the other can replay.

#include <cstdint>
#include <string>
#include <vector>

#include "backends/fake/fake_platform.h"
#include "core/numbers.h"

namespace ortelo::stress {

// Hands out choices in 0..n-1.
class ChoiceSource {
  public:
    virtual std::uint32_t Below(std::uint32_t n) = 0;
    // False once a finite source has run dry.
    virtual bool More() const { return true; }

  protected:
    ~ChoiceSource() = default;
};

struct Event {
    // The ruler window's own input comes first, up to RulerMenu.
    enum Kind : std::uint8_t {
        Press,        // a: button, b: shift; delivered to the window
        Release,      // a: button, b: shift; lost when c is 1 (a menu or another window took it)
        Move,         // b: shift; the buttons are those held
        DoubleClick,  //
        KeyDown,      // a: key code, b: shift
        KeyUp,        // a: key code, b: shift
        RulerMenu,    // a: item of the ruler's menu chosen after a right press on the ruler, -1 none
        Tray,         // a: 0 left press, 1 right press (b: item of the tray menu, -1 none), 2 anything else
        Type,         // a: field (0..4, 5 the scale); text typed key by key through the field's filter
        Paste,        // a: field (0..4, 5 the scale); text put in place of the field's text
        Validate,     // a: field; the focus tries to leave it
        Apply,        //
        Ok,           //
        Unit,         // a: option
        Mode,         // a: option
        Screen,       // a: index of the primary's screen; monitors: those beside it
        Close,        // a: 0 the ruler window, 1 the dialog; the window manager's close request
        Count
    };
    Kind kind = Press;
    Integer a = 0;
    Integer b = 0;
    Integer c = 0;
    Single x = 0;
    Single y = 0;
    std::string text;
    std::vector<FakeMonitor> monitors;
};

// The screens a change can switch to: pixels and twips per pixel.
struct ScreenChoice {
    int width;
    int height;
    Single twipsPerPixelX;
    Single twipsPerPixelY;
};
extern const std::vector<ScreenChoice> kScreens;

// One event, drawn as a user could make it on a screen of that size in twips.
Event DrawEvent(ChoiceSource& source, Single screenWidth, Single screenHeight);

// The event as a line a developer can read and replay.
std::string Describe(const Event& event);

}  // namespace ortelo::stress
