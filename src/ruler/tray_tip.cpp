#include "ruler/tray_tip.h"

namespace ortelo {

namespace {

struct Character {
    std::size_t bytes;
    std::size_t units;
};

// The UTF-8 character the lead byte opens. A byte that opens none, or a character the text ends inside of,
// counts as one unit and is never split.
Character CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    Character character{1, 1};
    if (lead >= 0xF0 && lead < 0xF8) {
        character = {4, 2};
    } else if (lead >= 0xE0 && lead < 0xF0) {
        character = {3, 1};
    } else if (lead >= 0xC0 && lead < 0xE0) {
        character = {2, 1};
    }
    if (at + character.bytes > text.size()) {
        return {text.size() - at, 1};
    }
    return character;
}

}  // namespace

std::string TrayTip(std::string_view title) {
    std::size_t at = 0;
    std::size_t units = 0;
    while (at < title.size()) {
        const Character next = CharacterAt(title, at);
        if (units + next.units > kTrayTipUnits) {
            break;
        }
        units += next.units;
        at += next.bytes;
    }
    return std::string(title.substr(0, at));
}

}  // namespace ortelo
