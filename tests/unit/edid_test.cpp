#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/edid.h"

namespace ortelo {
namespace {

using Block = std::vector<unsigned char>;

// A 24-inch 1920 x 1080 monitor's base block as such monitors send it: 53 x 30 cm basic size, a preferred
// 1080p timing of 531 x 299 mm, a serial number, a name and range limits.
const Block kFullHd24 = {
    0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x3D, 0xCB, 0x18, 0x24, 0x01, 0x00, 0x00, 0x00, 0x0F, 0x1C, 0x01,
    0x03, 0x80, 0x35, 0x1E, 0x78, 0xEA, 0xEE, 0x95, 0xA3, 0x54, 0x4C, 0x99, 0x26, 0x0F, 0x50, 0x54, 0xA5, 0x4B, 0x00,
    0x71, 0x4F, 0x81, 0x80, 0xA9, 0xC0, 0xD1, 0xC0, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x02, 0x3A, 0x80,
    0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x13, 0x2B, 0x21, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00, 0xFF,
    0x00, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x31, 0x00, 0x00, 0x00, 0xFC, 0x00,
    0x46, 0x55, 0x4C, 0x4C, 0x20, 0x48, 0x44, 0x20, 0x32, 0x34, 0x0A, 0x20, 0x20, 0x00, 0x00, 0x00, 0xFD, 0x00, 0x38,
    0x4C, 0x1E, 0x53, 0x11, 0x00, 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x00, 0x5A,
};

// The block with its checksum byte made right again after an edit.
Block Sealed(Block block) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < 127; ++i) {
        sum += block[i];
    }
    block[127] = static_cast<unsigned char>((256 - sum % 256) % 256);
    return block;
}

// The full-HD block with its first descriptor's image size (a 12-bit width and height in millimetres) and its
// basic size in centimetres replaced.
Block WithSizes(int descriptorWidth, int descriptorHeight, int basicWidth, int basicHeight) {
    Block block = kFullHd24;
    block[54 + 12] = static_cast<unsigned char>(descriptorWidth & 0xFF);
    block[54 + 13] = static_cast<unsigned char>(descriptorHeight & 0xFF);
    block[54 + 14] = static_cast<unsigned char>(((descriptorWidth >> 4) & 0xF0) | ((descriptorHeight >> 8) & 0x0F));
    block[21] = static_cast<unsigned char>(basicWidth);
    block[22] = static_cast<unsigned char>(basicHeight);
    return Sealed(block);
}

// The full-HD block whose first descriptor is turned into a display descriptor (pixel clock 0).
Block WithoutTiming(int basicWidth, int basicHeight) {
    Block block = WithSizes(0, 0, basicWidth, basicHeight);
    const std::array<unsigned char, 18> dummy = {0x00, 0x00, 0x00, 0x10};
    std::copy(dummy.begin(), dummy.end(), block.begin() + 54);
    return Sealed(block);
}

// The full-HD block with its timing moved behind its name, as some monitors order their descriptors.
Block NameFirst() {
    Block block = kFullHd24;
    std::swap_ranges(block.begin() + 54, block.begin() + 72, block.begin() + 90);
    return Sealed(block);
}

Block Corrupted(Block block, std::size_t at) {
    block[at] ^= 0x01;
    return block;
}

TEST(EdidTest, ReadsTheTimingsMillimetresElseTheBasicCentimetres) {
    Block extended = kFullHd24;
    extended[126] = 1;  // one extension block follows: only the base block is read
    extended = Sealed(extended);
    extended.resize(256, 0x00);
    const struct {
        const char* block;
        Block data;
        PhysicalSize expected;
    } cases[] = {
        {"24-inch full HD", kFullHd24, {531, 299}},
        {"with an extension block", extended, {531, 299}},
        {"27-inch, sizes above 255 mm", WithSizes(597, 336, 60, 34), {597, 336}},
        {"the 12-bit maximum", WithSizes(4095, 4095, 255, 255), {4095, 4095}},
        {"the timing behind the name", NameFirst(), {531, 299}},
        {"a timing without a size", WithSizes(0, 0, 53, 30), {530, 300}},
        {"a timing with only a width", WithSizes(531, 0, 53, 30), {530, 300}},
        {"no timing, basic size only", WithoutTiming(48, 27), {480, 270}},
        {"no size at all (a projector)", WithoutTiming(0, 0), {0, 0}},
        {"an aspect ratio, not a size", WithoutTiming(0, 0x4F), {0, 0}},
        {"a bad checksum", Corrupted(kFullHd24, 127), {0, 0}},
        {"a changed byte", Corrupted(kFullHd24, 66), {0, 0}},
        {"a broken header", Sealed(Corrupted(kFullHd24, 0)), {0, 0}},
        {"cut short", Block(kFullHd24.begin(), kFullHd24.begin() + 127), {0, 0}},
        {"empty", Block{}, {0, 0}},
        {"all zeros", Block(128, 0x00), {0, 0}},
    };
    for (const auto& c : cases) {
        const PhysicalSize size = EdidPhysicalSize(c.data.data(), c.data.size());
        EXPECT_EQ(size.widthMillimetres, c.expected.widthMillimetres) << c.block;
        EXPECT_EQ(size.heightMillimetres, c.expected.heightMillimetres) << c.block;
    }
}

TEST(EdidTest, TheRealBlockIsSealedAsWritten) {
    EXPECT_EQ(Sealed(kFullHd24), kFullHd24);
    EXPECT_EQ(EdidPhysicalSize(nullptr, 128).widthMillimetres, 0);
}

// The full-HD block with its timing moved to the last of the four descriptors, the others display descriptors.
Block TimingLast() {
    Block block = NameFirst();
    std::swap_ranges(block.begin() + 90, block.begin() + 108, block.begin() + 108);
    return Sealed(block);
}

// The full-HD block with one byte of its timing's pixel clock 0: a timing still, whose clock is not 0.
Block WithClockByteZero(std::size_t byte) {
    Block block = kFullHd24;
    block[54 + byte] = 0x00;
    return Sealed(block);
}

// Four display descriptors and an extension block behind, whose bytes must not be taken for a fifth.
Block NoTimingAndAnExtension() {
    Block block = WithoutTiming(48, 27);
    block[126] = 1;
    block = Sealed(block);
    block.resize(256, 0x11);
    return block;
}

TEST(EdidTest, EachSizeCountsFromOneAndTheTimingMayStandInAnyDescriptor) {
    const struct {
        const char* block;
        Block data;
        PhysicalSize expected;
    } cases[] = {
        {"a timing of 1 by 1 mm", WithSizes(1, 1, 53, 30), {1, 1}},
        {"a timing with only a height", WithSizes(0, 299, 53, 30), {530, 300}},
        {"a timing of 1 by 0 mm", WithSizes(1, 0, 53, 30), {530, 300}},
        {"a timing of 0 by 1 mm", WithSizes(0, 1, 53, 30), {530, 300}},
        {"a basic size of 1 by 1 cm", WithoutTiming(1, 1), {10, 10}},
        {"a basic height without a width", WithoutTiming(0, 30), {0, 0}},
        {"a basic width without a height", WithoutTiming(53, 0), {0, 0}},
        {"the timing last of the four", TimingLast(), {531, 299}},
        {"a pixel clock whose low byte is 0", WithClockByteZero(0), {531, 299}},
        {"a pixel clock whose high byte is 0", WithClockByteZero(1), {531, 299}},
        {"no timing, an extension block behind", NoTimingAndAnExtension(), {480, 270}},
        {"a broken last header byte", Sealed(Corrupted(kFullHd24, 7)), {0, 0}},
        {"a broken second header byte", Sealed(Corrupted(kFullHd24, 1)), {0, 0}},
        {"a header byte one past the header changed", Sealed(Corrupted(kFullHd24, 8)), {531, 299}},
    };
    for (const auto& c : cases) {
        const PhysicalSize size = EdidPhysicalSize(c.data.data(), c.data.size());
        EXPECT_EQ(size.widthMillimetres, c.expected.widthMillimetres) << c.block;
        EXPECT_EQ(size.heightMillimetres, c.expected.heightMillimetres) << c.block;
    }
}

}  // namespace
}  // namespace ortelo
