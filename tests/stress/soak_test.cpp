// Random events from fixed seeds against the invariants; a break prints its seed and the shortest sequence
// of events that still shows it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>

#include "run.h"

namespace ortelo::stress {
namespace {

class SeededSource final : public ChoiceSource {
  public:
    explicit SeededSource(unsigned seed) : random_(seed) {}
    std::uint32_t Below(std::uint32_t n) override { return static_cast<std::uint32_t>(random_() % n); }

  private:
    std::mt19937 random_;
};

// ORTELO_SOAK_EVENTS raises the count for a longer run by hand.
long EventsPerSeed() {
    const char* events = std::getenv("ORTELO_SOAK_EVENTS");
    return events != nullptr ? std::atol(events) : 62500;
}

class SoakTest : public testing::TestWithParam<unsigned> {};

TEST_P(SoakTest, EveryEventKeepsTheInvariants) {
    const unsigned seed = GetParam();
    SeededSource source(seed);
    RulerUnderStress run;
    std::vector<Event> events;
    const long count = EventsPerSeed();
    for (long i = 0; i < count; ++i) {
        events.push_back(DrawEvent(source, run.ScreenWidth(), run.ScreenHeight()));
        run.Deliver(events.back());
        const std::string broken = run.BrokenInvariant();
        if (!broken.empty()) {
            std::ostringstream report;
            report << "seed " << seed << ", event " << i << ": " << broken << "\nshortest sequence:\n";
            for (const Event& event : Reduce(events)) {
                report << "  " << Describe(event) << '\n';
            }
            FAIL() << report.str();
        }
    }
    RecordProperty("events", static_cast<int>(count));
    RecordProperty("starts", run.Starts());
}

// Sixteen seeds of 62,500 events: a million events in all.
INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, testing::Range(1u, 17u));

}  // namespace
}  // namespace ortelo::stress
