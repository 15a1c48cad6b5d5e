#include "core/edid.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace ortelo {

namespace {

constexpr std::size_t kBlockSize = 128;
constexpr unsigned char kHeader[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
constexpr std::size_t kBasicWidthCentimetres = 21;
constexpr std::size_t kBasicHeightCentimetres = 22;
constexpr std::size_t kDescriptors = 54;
constexpr std::size_t kDescriptorSize = 18;
constexpr int kDescriptorCount = 4;

// Narrower than this is no monitor: a detailed size in centimetres, or a ratio such as 16 x 9 mm.
constexpr Long kNarrowestMillimetres = 100;
// What televisions, projectors and many monitors write where no size is known: 16:9 or 16:10 as a size.
constexpr PhysicalSize kAspectRatios[] = {{160, 90}, {160, 100}, {1600, 900}, {1600, 1000}};
// The basic size is rounded to whole centimetres; two readings further apart than this are two monitors.
constexpr Long kAgreementPercent = 10;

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

bool IsSize(const PhysicalSize& s) {
    const auto same = [&s](const PhysicalSize& ratio) {
        return ratio.widthMillimetres == s.widthMillimetres && ratio.heightMillimetres == s.heightMillimetres;
    };
    return s.widthMillimetres >= kNarrowestMillimetres && s.heightMillimetres > 0 &&
           std::none_of(std::begin(kAspectRatios), std::end(kAspectRatios), same);
}

bool Agree(Long basic, Long detailed) {
    return std::abs(detailed - basic) * 100 <= basic * kAgreementPercent;
}

// One of the two 0 makes the other an aspect ratio, not a size; both 0, a size not known.
PhysicalSize BasicSize(const unsigned char* data) {
    return {data[kBasicWidthCentimetres] * Long{10}, data[kBasicHeightCentimetres] * Long{10}};
}

// A descriptor with a pixel clock of 0 is a display descriptor (name, range limits), not a timing.
PhysicalSize DetailedSize(const unsigned char* data) {
    for (int i = 0; i < kDescriptorCount; ++i) {
        const unsigned char* d = data + kDescriptors + kDescriptorSize * static_cast<std::size_t>(i);
        if (d[0] == 0 && d[1] == 0) {
            continue;
        }
        const PhysicalSize size{d[12] | ((d[14] & 0xF0) << 4), d[13] | ((d[14] & 0x0F) << 8)};
        if (size.widthMillimetres > 0 && size.heightMillimetres > 0) {
            return size;
        }
    }
    return {};
}

}  // namespace

PhysicalSize EdidPhysicalSize(const unsigned char* data, std::size_t size) {
    if (!IsEdidBlock(data, size)) {
        return {};
    }
    const PhysicalSize basic = BasicSize(data);
    const PhysicalSize detailed = DetailedSize(data);
    if (!IsSize(basic)) {
        return IsSize(detailed) ? detailed : PhysicalSize{};
    }
    const bool agree = IsSize(detailed) && Agree(basic.widthMillimetres, detailed.widthMillimetres) &&
                       Agree(basic.heightMillimetres, detailed.heightMillimetres);
    return agree ? detailed : basic;
}

}  // namespace ortelo
