/*
 * Checks EdidPhysicalSize, which takes a monitor's width and height in millimetres out of the raw
 * bytes of its EDID. The small builders patch single bytes of a known block and seal it again, so
 * that a case fails or passes for the patched bytes and not for a stale checksum. Each test then
 * runs a table of such blocks against the size expected. Together the tables fix the order of
 * choice: the detailed timing's millimetres first, the basic size in centimetres times ten next,
 * and 0 by 0 where neither can be used or the block is damaged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/edid.h"
#include "made_edids.h"

namespace ortelo {
namespace {

// The full-HD block whose first descriptor is turned into a display descriptor (pixel clock 0).
Block WithoutTiming(int basicWidth, int basicHeight) {
    // With the detailed size 0 and the descriptor replaced below, only the basic size is left to
    // read.
    Block block = WithSizes(0, 0, basicWidth, basicHeight);
    // The elements not listed are zero, so the copy overwrites the whole 18-byte descriptor and
    // nothing of the old timing survives.
    const std::array<unsigned char, 18> dummy = {0x00, 0x00, 0x00, 0x10};
    std::copy(dummy.begin(), dummy.end(), block.begin() + 54);
    return Sealed(block);
}

// The full-HD block with its timing moved behind its name, as some monitors order their descriptors.
Block NameFirst() {
    Block block = kFullHd24;
    // Descriptors are 18 bytes long and start at 54, 72, 90 and 108; this exchanges the first and
    // the third.
    std::swap_ranges(block.begin() + 54, block.begin() + 72, block.begin() + 90);
    return Sealed(block);
}

// Works on its own copy and does not seal it. One flipped bit changes the byte sum by a power of
// two below 256, so the checksum fails unless the caller wraps the result in Sealed, as the header
// cases do to leave the header as the only fault.
Block Corrupted(Block block, std::size_t at) {
    block[at] ^= 0x01;
    return block;
}

TEST(EdidTest, ReadsTheTimingsMillimetresElseTheBasicCentimetres) {
    Block extended = kFullHd24;
    extended[126] = 1;  // one extension block follows: only the base block is read
    // The checksum covers the extension count in byte 126, so sealing has to follow that change.
    extended = Sealed(extended);
    extended.resize(256, 0x00);
    // The rejected blocks each fail for a different reason. Byte 66 is the low byte of the
    // timing's width (54 + 12), so without the checksum test the changed block would read 530
    // instead of 531. The all-zero block has a correct sum, which leaves its header to give it
    // away.
    const struct {
        const char* block;
        Block data;
        PhysicalSize expected;
    } cases[] = {
        {"24-inch full HD", kFullHd24, {531, 299}},
        {"with an extension block", extended, {531, 299}},
        {"27-inch, sizes above 255 mm", WithSizes(597, 336, 60, 34), {597, 336}},
        {"the 12-bit maximum", WithSizes(4095, 4095, 0, 0), {4095, 4095}},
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

// Both dimensions are checked without stopping the test, so one run reports each wrong row by its
// name.
void ExpectRead(const char* what, const Block& block, PhysicalSize expected) {
    const PhysicalSize size = EdidPhysicalSize(block.data(), block.size());
    EXPECT_EQ(size.widthMillimetres, expected.widthMillimetres) << what;
    EXPECT_EQ(size.heightMillimetres, expected.heightMillimetres) << what;
}

// Basic sizes in centimetres and detailed ones in millimetres, as (detailed width, height, basic width, height).
TEST(EdidTest, NeitherARatioNorANarrowWidthIsASize) {
    // A width counts from 100 mm on, so 99 gives nothing and 100 is taken. Sizes that are 16:9 or
    // 16:10 written out as 16, 160 or 1600 are refused, while 160 x 91 passes. A refused detailed
    // size falls back to the basic one: 1600 x 900 mm beside 89 x 50 cm gives 890 x 500.
    const struct {
        const char* sizes;
        Block data;
        PhysicalSize expected;
    } cases[] = {
        {"detailed alone, 99 mm wide", WithSizes(99, 56, 0, 0), {0, 0}},
        {"detailed alone, 100 mm wide", WithSizes(100, 56, 0, 0), {100, 56}},
        {"detailed alone, 531 x 299 mm", WithSizes(531, 299, 0, 0), {531, 299}},
        {"basic alone, 9 cm wide", WithSizes(0, 0, 9, 5), {0, 0}},
        {"basic alone, 10 cm wide", WithSizes(0, 0, 10, 6), {100, 60}},
        {"basic alone, 53 x 30 cm", WithSizes(0, 0, 53, 30), {530, 300}},
        {"detailed 160 x 90 mm", WithSizes(160, 90, 0, 0), {0, 0}},
        {"detailed 160 x 100 mm", WithSizes(160, 100, 0, 0), {0, 0}},
        {"detailed 1600 x 900 mm", WithSizes(1600, 900, 0, 0), {0, 0}},
        {"detailed 1600 x 1000 mm", WithSizes(1600, 1000, 0, 0), {0, 0}},
        {"detailed 16 x 9 mm", WithSizes(16, 9, 0, 0), {0, 0}},
        {"detailed 160 x 91 mm, no ratio", WithSizes(160, 91, 0, 0), {160, 91}},
        {"basic 16 x 9 cm", WithSizes(0, 0, 16, 9), {0, 0}},
        {"basic 16 x 10 cm", WithSizes(0, 0, 16, 10), {0, 0}},
        {"basic 160 x 90 cm", WithSizes(0, 0, 160, 90), {0, 0}},
        {"basic 160 x 100 cm", WithSizes(0, 0, 160, 100), {0, 0}},
        {"basic 17 x 10 cm, no ratio", WithSizes(0, 0, 17, 10), {170, 100}},
        {"both 16:9", WithSizes(160, 90, 16, 9), {0, 0}},
        {"basic 16 x 9 cm, detailed 531 x 299 mm", WithSizes(531, 299, 16, 9), {531, 299}},
        {"basic 89 x 50 cm, detailed 1600 x 900 mm", WithSizes(1600, 900, 89, 50), {890, 500}},
        {"detailed in centimetres, 53 x 30", WithSizes(53, 30, 53, 30), {530, 300}},
        {"detailed in centimetres, no basic", WithSizes(53, 30, 0, 0), {0, 0}},
    };
    for (const auto& c : cases) {
        ExpectRead(c.sizes, c.data, c.expected);
    }
}

// Of a basic size of 50 x 30 cm, 10 % is 5 cm across and 3 cm down.
TEST(EdidTest, TheDetailedSizeStandsWithinTenPercentOfTheBasicOne) {
    // The limit itself still counts, and either axis alone can rule the detailed size out: 550 is
    // 50 mm off 500 and stays, 551 gives way to 500 x 300. In the last row 527 is 73 mm from 600,
    // where only 60 are allowed.
    const struct {
        const char* sizes;
        Block data;
        PhysicalSize expected;
    } cases[] = {
        {"the same", WithSizes(500, 300, 50, 30), {500, 300}},
        {"finer, as monitors write them", WithSizes(497, 304, 50, 30), {497, 304}},
        {"10 % wider", WithSizes(550, 300, 50, 30), {550, 300}},
        {"just over 10 % wider", WithSizes(551, 300, 50, 30), {500, 300}},
        {"10 % narrower", WithSizes(450, 300, 50, 30), {450, 300}},
        {"just over 10 % narrower", WithSizes(449, 300, 50, 30), {500, 300}},
        {"10 % taller", WithSizes(500, 330, 50, 30), {500, 330}},
        {"just over 10 % taller", WithSizes(500, 331, 50, 30), {500, 300}},
        {"10 % lower", WithSizes(500, 270, 50, 30), {500, 270}},
        {"just over 10 % lower", WithSizes(500, 269, 50, 30), {500, 300}},
        {"another model's", WithSizes(527, 296, 60, 34), {600, 340}},
    };
    for (const auto& c : cases) {
        ExpectRead(c.sizes, c.data, c.expected);
    }
}

TEST(EdidTest, EachFamilysSizeAsTheRuleTakesIt) {
    // Each entry carries its own expected size, so a family added to the table is tested without a
    // change here.
    for (const EdidFamily& f : EdidFamilies()) {
        ExpectRead(f.family, f.edid, f.read);
    }
}

TEST(EdidTest, ExtensionBlocksAreNotNeededForTheSize) {
    const Block& uhd = EdidFamilies().front().edid;
    // The base block and two extensions of 128 bytes each. The assertion stops the test before the
    // indices below could miss their blocks: 200 lies in the first extension, 300 in the second.
    ASSERT_EQ(uhd.size(), 384u);
    Block brokenExtensions = uhd;
    brokenExtensions[200] ^= 0x01;
    brokenExtensions[300] ^= 0x01;
    const Block baseOnly(uhd.begin(), uhd.begin() + 128);
    ExpectRead("CTA-861 and DisplayID blocks whose checksums fail", brokenExtensions, {597, 336});
    ExpectRead("the base block without the blocks it announces", baseOnly, {597, 336});
    // The same single-bit change that does no harm in an extension costs the whole size in the
    // base block.
    ExpectRead("a base block whose checksum fails before its extensions", Corrupted(uhd, 100), {0, 0});
}

TEST(EdidTest, TheRealBlockIsSealedAsWritten) {
    // Ties the stored checksum to the one Sealed computes; the cases that corrupt this block rely
    // on its being valid beforehand.
    EXPECT_EQ(Sealed(kFullHd24), kFullHd24);
    EXPECT_EQ(EdidPhysicalSize(nullptr, 128).widthMillimetres, 0);
}

// The full-HD block with its timing moved to the last of the four descriptors, the others display descriptors.
Block TimingLast() {
    Block block = NameFirst();
    // NameFirst has left the timing in the third descriptor, at 90; this exchange takes it on to
    // the fourth, at 108.
    std::swap_ranges(block.begin() + 90, block.begin() + 108, block.begin() + 108);
    return Sealed(block);
}

// The full-HD block with one byte of its timing's pixel clock 0: a timing still, whose clock is not 0.
Block WithClockByteZero(std::size_t byte) {
    Block block = kFullHd24;
    // A display descriptor has both clock bytes 0, so a reader that tested only one of them would
    // overlook this timing.
    block[54 + byte] = 0x00;
    return Sealed(block);
}

// Four display descriptors and an extension block behind, whose bytes must not be taken for a fifth: where its
// size would stand they hold 479 x 271 mm, which the basic size would agree with.
Block NoTimingAndAnExtension() {
    Block block = WithoutTiming(48, 27);
    block[126] = 1;
    block = Sealed(block);
    block.resize(256, 0x11);
    // A fifth descriptor would start at 54 + 4 x 18 = 126, where the extension count of 1 would
    // even pass for a pixel clock. Bytes 12 and 13 hold the low eight bits of width and height,
    // byte 14 the upper four of each: 0x1DF is 479 and 0x10F is 271.
    block[126 + 12] = 0xDF;
    block[126 + 13] = 0x0F;
    block[126 + 14] = 0x11;
    return block;
}

TEST(EdidTest, EachSizeCountsFromOneAndTheTimingMayStandInAnyDescriptor) {
    // A pair with a 0 on either side is dropped whole; a width from one source is not joined to a
    // height from the other. The header rows are sealed again, so the header alone decides: bytes
    // 1 and 7 belong to it, byte 8 does not.
    const struct {
        const char* block;
        Block data;
        PhysicalSize expected;
    } cases[] = {
        {"a timing of 1 by 1 mm, under 10 cm wide", WithSizes(1, 1, 53, 30), {530, 300}},
        {"a timing with only a height", WithSizes(0, 299, 53, 30), {530, 300}},
        {"a timing of 1 by 0 mm", WithSizes(1, 0, 53, 30), {530, 300}},
        {"a timing of 0 by 1 mm", WithSizes(0, 1, 53, 30), {530, 300}},
        {"a basic size of 1 by 1 cm, under 10 cm wide", WithoutTiming(1, 1), {0, 0}},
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
