#pragma once
// EDIDs made as monitors, televisions and projectors of several families write theirs, for the tests of the
// reader and for the cross-check of what they encode against a decoder of their own.

#include <vector>

#include "core/edid.h"

namespace ortelo {

using Block = std::vector<unsigned char>;

// A 24-inch 1920 x 1080 monitor's base block as such monitors send it: 53 x 30 cm basic size, a preferred
// 1080p timing of 531 x 299 mm, a serial number, a name and range limits.
extern const Block kFullHd24;

// The block with the checksum byte of its 128 bytes from `at` made right again after an edit.
Block Sealed(Block block, std::size_t at = 0);

// The full-HD block with its first descriptor's image size (a 12-bit width and height in millimetres) and its
// basic size in centimetres replaced.
Block WithSizes(int descriptorWidth, int descriptorHeight, int basicWidth, int basicHeight);

struct EdidFamily {
    const char* family;
    Block edid;
    PhysicalSize basicCentimetres;     // as the base block writes it
    PhysicalSize detailedMillimetres;  // the first detailed timing's image size, as written
    PhysicalSize read;                 // what the reader takes from the two
};

// One EDID of each family whose sizes have their own trait.
const std::vector<EdidFamily>& EdidFamilies();

}  // namespace ortelo
