/*
 * Supplies the angle that Form_Load stores just before its first MeRotate1 call.
 */
#include "ruler/command_line.h"

namespace ortelo {

Single ReadStartAngle(std::string_view argument) {
    // A lone quote is both front and back; the length test keeps size() - 2 from wrapping.
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"') {
        argument = argument.substr(1, argument.size() - 2);
    }
    if (argument.empty()) {
        return 0;
    }
    const double angle = ParseLeadingNumber(argument);
    return FitsSingle(angle) ? ToSingle(angle) : 0;
}

}  // namespace ortelo
