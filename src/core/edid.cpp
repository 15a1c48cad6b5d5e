#include "core/edid.h"

namespace ortelo {

namespace {

constexpr std::size_t kBlockSize = 128;
constexpr unsigned char kHeader[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
constexpr std::size_t kBasicWidthCentimetres = 21;
constexpr std::size_t kBasicHeightCentimetres = 22;
constexpr std::size_t kDescriptors = 54;
constexpr std::size_t kDescriptorSize = 18;
constexpr int kDescriptorCount = 4;

bool IsEdidBlock(const unsigned char* data, std::size_t size) {
    if (data == nullptr || size < kBlockSize) {
        return false;
    }
    unsigned sum = 0;
    for (std::size_t i = 0; i < kBlockSize; ++i) {
        if (i < sizeof kHeader && data[i] != kHeader[i]) {
            return false;
        }
        sum += data[i];
    }
    return sum % 256 == 0;
}

}  // namespace

PhysicalSize EdidPhysicalSize(const unsigned char* data, std::size_t size) {
    if (!IsEdidBlock(data, size)) {
        return {};
    }
    // A descriptor with a pixel clock of 0 is a display descriptor (name, range limits), not a timing.
    for (int i = 0; i < kDescriptorCount; ++i) {
        const unsigned char* d = data + kDescriptors + kDescriptorSize * static_cast<std::size_t>(i);
        if (d[0] == 0 && d[1] == 0) {
            continue;
        }
        const Long width = d[12] | ((d[14] & 0xF0) << 4);
        const Long height = d[13] | ((d[14] & 0x0F) << 8);
        if (width > 0 && height > 0) {
            return {width, height};
        }
    }
    // One of the two 0 makes the other an aspect ratio, not a size.
    const Long width = data[kBasicWidthCentimetres];
    const Long height = data[kBasicHeightCentimetres];
    if (width > 0 && height > 0) {
        return {width * 10, height * 10};
    }
    return {};
}

}  // namespace ortelo
