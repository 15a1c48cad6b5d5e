#pragma once
// The physical size a monitor reports in its EDID.

#include <cstddef>

#include "core/numbers.h"

namespace ortelo {

struct PhysicalSize {
    Long widthMillimetres = 0;
    Long heightMillimetres = 0;
};

// The size from the base block, the first 128 bytes; extension blocks after it may follow and are not read.
// Two sizes stand there: the basic display size in centimetres and the image size of the first detailed timing
// that gives one, in millimetres. Neither counts where it is an aspect ratio written as a size (16 x 9 or
// 16 x 10 cm, 160 x 90, 160 x 100, 1600 x 900 or 1600 x 1000 mm) or narrower than 10 cm (centimetres written
// as millimetres). Of two that agree within 10 % the detailed one, the finer, stands; of two that disagree,
// the basic one. Where neither counts the size is 0 by 0, as it is for a block that is shorter than 128 bytes,
// lacks the EDID header or fails its checksum.
PhysicalSize EdidPhysicalSize(const unsigned char* data, std::size_t size);

}  // namespace ortelo
