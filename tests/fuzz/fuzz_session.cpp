// Whole sessions: the fuzzer's bytes decoded into the user's events on a running ruler, the invariants checked
// after each. A break prints the events and ends the run, which keeps the input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "events.h"
#include "run.h"

namespace {

using namespace ortelo::stress;

// Each choice takes as many bytes as it needs; once they run out, the session ends.
class ByteSource final : public ChoiceSource {
  public:
    ByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint32_t Below(std::uint32_t n) override {
        std::uint32_t value = 0;
        for (std::uint32_t range = 1; range < n && at_ < size_; range <<= 8) {
            value = value << 8 | data_[at_++];
        }
        return value % n;
    }
    bool More() const override { return at_ < size_; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteSource source(data, size);
    RulerUnderStress run;
    std::vector<Event> events;
    while (source.More()) {
        events.push_back(DrawEvent(source, run.ScreenWidth(), run.ScreenHeight()));
        run.Deliver(events.back());
        const std::string broken = run.BrokenInvariant();
        if (!broken.empty()) {
            std::fprintf(stderr, "event %zu: %s\n", events.size() - 1, broken.c_str());
            for (const Event& event : Reduce(events)) {
                std::fprintf(stderr, "  %s\n", Describe(event).c_str());
            }
            std::abort();
        }
    }
    return 0;
}
