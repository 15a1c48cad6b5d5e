#pragma once
// A ruler on the fake platform that takes the events of events.h as the platform would deliver them, and
// checks after each one the invariants that every state of the program keeps.

#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "backends/fake/fake_platform.h"
#include "events.h"

namespace ortelo::stress {

class RulerUnderStress {
  public:
    RulerUnderStress();

    // Delivers the event; an exit ends the program and the next event meets a newly started one.
    void Deliver(const Event& event);
    // Empty while every invariant holds, else what broke.
    std::string BrokenInvariant() const;

    Program& program() { return running_->program; }
    FakePlatform& platform() { return running_->platform; }
    // The screen the next event happens on, in twips.
    Single ScreenWidth() { return platform().ScreenWidth(); }
    Single ScreenHeight() { return platform().ScreenHeight(); }
    int Starts() const { return starts_; }

  private:
    void Start();
    void TypeInto(int field, const std::string& text);
    void PasteInto(int field, const std::string& text);
    TextBox& Field(int field);

    struct Running {
        explicit Running(FakeScreen screen) : platform(screen), program(platform) {}
        FakePlatform platform;
        Program program;
    };
    std::unique_ptr<Running> running_;
    ScreenChoice screen_;
    std::vector<FakeMonitor> monitors_;  // beside the primary, kept across a new start as the desktop's
    Integer held_ = 0;                   // the buttons the user holds
    Integer unseen_ = 0;                 // released where the window could not see it, until a move tells it
    bool released_ = false;              // the last event let the last held button go
    bool resizeReleased_ = false;        // ... and it ended a drag of a length strip
    bool applied_ = false;               // the last event applied the fields
    bool angleInTurn_ = false;           // the angle and its snapshot lay in 0..360 before the last event, not typed
    bool screenChanged_ = false;         // the last event changed the monitors' layout
    bool typedSinceLayout_ = false;      // a field's text was typed or pasted and no layout has taken it since
    bool mirrorSettled_ = true;          // the windows were in line after one pass of the mirror
    int starts_ = 0;
};

// Delivers the events to a fresh run and checks after each; the index of the first that breaks an invariant
// (with what broke), or -1.
struct Verdict {
    long index = -1;
    std::string broken;
};
Verdict Replay(const std::vector<Event>& events);

// The shortest failing sequence found by dropping events while the same invariant still breaks.
std::vector<Event> Reduce(std::vector<Event> events);

}  // namespace ortelo::stress
