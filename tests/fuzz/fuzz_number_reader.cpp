// The number reader against a reading written from the rule, and the command-line angle built on it.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/numbers.h"
#include "reference_reading.h"
#include "ruler/command_line.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text, double got, double expected) {
    std::fprintf(stderr, "%s: %zu bytes read as %.17g, expected %.17g\n", what, text.size(), got, expected);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double got = ortelo::ParseLeadingNumber(text);
    const ortelo::fuzz::Reading expected = ortelo::fuzz::ReferenceReading(text);
    if (expected.tooLarge) {
        if (!std::isinf(got)) {
            Fail("too large for a Double", text, got, INFINITY);
        }
    } else if (expected.tooSmall) {
        if (!(std::fabs(got) < 2.3e-308)) {
            Fail("too small for a Double", text, got, 0);
        }
    } else if (!(got == expected.value)) {
        Fail("reading", text, got, expected.value);
    }

    // The angle of a new ruler: one pair of enclosing quotes dropped, a value a Single cannot hold gives 0.
    std::string_view argument = text;
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"') {
        argument = argument.substr(1, argument.size() - 2);
    }
    const double reading = ortelo::ParseLeadingNumber(argument);
    const ortelo::Single wanted = ortelo::FitsSingle(reading) ? ortelo::ToSingle(reading) : 0;
    const ortelo::Single angle = ortelo::ReadStartAngle(text);
    if (!std::isfinite(angle) || !(angle == wanted || (angle == 0 && wanted == 0))) {
        Fail("start angle", text, angle, wanted);
    }
    return 0;
}
