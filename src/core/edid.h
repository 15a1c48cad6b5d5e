#pragma once
// The physical size a monitor reports in its EDID block.

#include <cstddef>

#include "core/numbers.h"

namespace ortelo {

struct PhysicalSize {
    Long widthMillimetres = 0;
    Long heightMillimetres = 0;
};

// The image size of the first detailed timing descriptor that gives one, in millimetres; else the basic
// display size, given in centimetres; else 0 by 0. A block that is shorter than 128 bytes, lacks the EDID
// header or fails its checksum tells nothing.
PhysicalSize EdidPhysicalSize(const unsigned char* data, std::size_t size);

}  // namespace ortelo
