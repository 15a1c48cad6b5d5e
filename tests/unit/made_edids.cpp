/*
 * Builds EDID data byte by byte for tests of the reader. BaseBlock, CtaBlock and DisplayIdBlock
 * each fill a zeroed 128-byte block and pass it through Sealed as their last step, since any later
 * edit would make the checksum wrong. Joined then strings a base block and its extensions
 * together, and EdidFamilies pairs each result with the sizes written into it and the size
 * expected from the reader. WithSizes takes the other way: it alters a copy of the ready-made
 * full-HD block and seals it again.
 */
#include "made_edids.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace ortelo {

const Block kFullHd24 = {
    0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x3D, 0xCB, 0x18, 0x24, 0x01, 0x00, 0x00, 0x00, 0x0F, 0x1C, 0x01,
    0x03, 0x80, 0x35, 0x1E, 0x78, 0xEA, 0xEE, 0x95, 0xA3, 0x54, 0x4C, 0x99, 0x26, 0x0F, 0x50, 0x54, 0xA5, 0x4B, 0x00,
    0x71, 0x4F, 0x81, 0x80, 0xA9, 0xC0, 0xD1, 0xC0, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x02, 0x3A, 0x80,
    0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x13, 0x2B, 0x21, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00, 0xFF,
    0x00, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x31, 0x00, 0x00, 0x00, 0xFC, 0x00,
    0x46, 0x55, 0x4C, 0x4C, 0x20, 0x48, 0x44, 0x20, 0x32, 0x34, 0x0A, 0x20, 0x20, 0x00, 0x00, 0x00, 0xFD, 0x00, 0x38,
    0x4C, 0x1E, 0x53, 0x11, 0x00, 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x00, 0x5A,
};

// The last byte is chosen so that all 128 add up to a multiple of 256. If the first 127 sum to
// 1000, the remainder is 232 and the byte becomes 24; the outer remainder turns 256 into 0 when
// the sum is already a multiple. The block must reach at least to at + 127, which is not checked
// here. The caller's block stays as it was, because the parameter is a copy.
Block Sealed(Block block, std::size_t at) {
    unsigned sum = 0;
    for (std::size_t i = at; i < at + 127; ++i) {
        sum += block[i];
    }
    block[at + 127] = static_cast<unsigned char>((256 - sum % 256) % 256);
    return block;
}

namespace {

// The 18-byte descriptors of a base block start here, at 54, 72, 90 and 108, and end just before
// the extension count at 126.
constexpr std::size_t kTiming = 54;
constexpr std::size_t kBlockSize = 128;

void PutImageSize(Block& block, std::size_t descriptor, int width, int height) {
    block[descriptor + 12] = static_cast<unsigned char>(width & 0xFF);
    block[descriptor + 13] = static_cast<unsigned char>(height & 0xFF);
    // The two sizes share this byte for their top four bits, width in the upper half and height in
    // the lower. For 597 x 336, that is 0x255 x 0x150, the three bytes are 0x55, 0x50 and 0x21.
    // Bits above the twelfth are lost, so 4095 is the largest size that survives.
    block[descriptor + 14] = static_cast<unsigned char>(((width >> 4) & 0xF0) | ((height >> 8) & 0x0F));
}

using Timing = std::array<unsigned char, 12>;

// The pixel clock, the active and blanking pixels and lines, the sync offsets and widths of three modes at 60 Hz.
constexpr Timing k1080p60 = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00};
constexpr Timing k1200p60 = {0x28, 0x3C, 0x80, 0xA0, 0x70, 0xB0, 0x23, 0x40, 0x30, 0x20, 0x36, 0x00};
constexpr Timing k2160p60 = {0x08, 0xE8, 0x00, 0x30, 0xF2, 0x70, 0x5A, 0x80, 0xB0, 0x58, 0x8A, 0x00};

// A base block of EDID 1.3 (1.4 with `version14`): a maker's code, a digital input, the basic size, one
// preferred timing with its image size, the product's name, and that many extension blocks to follow.
Block BaseBlock(const char* name,
                PhysicalSize basicCentimetres,
                const Timing& timing,
                PhysicalSize imageMillimetres,
                int extensions,
                bool version14 = false) {
    Block block(kBlockSize, 0x00);
    const unsigned char header[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x3D, 0xCB, 0x42, 0x00};
    std::copy(std::begin(header), std::end(header), block.begin());
    block[16] = 0x01;  // week 1 of 2023
    block[17] = 0x21;
    block[18] = 0x01;
    block[19] = version14 ? 0x04 : 0x03;
    block[20] = version14 ? 0xA5 : 0x80;  // digital; on 1.4, 8 bits a colour over DisplayPort
    // PhysicalSize names its fields for millimetres, but this one holds whole centimetres, and
    // {60, 34} is stored as the bytes 60 and 34. {0, 0} leaves the size undefined, as a projector
    // does.
    block[21] = static_cast<unsigned char>(basicCentimetres.widthMillimetres);
    block[22] = static_cast<unsigned char>(basicCentimetres.heightMillimetres);
    block[23] = 0x78;                                         // gamma 2.2
    std::fill(block.begin() + 38, block.begin() + 54, 0x01);  // no standard timings
    std::copy(timing.begin(), timing.end(), block.begin() + kTiming);
    PutImageSize(block, kTiming, imageMillimetres.widthMillimetres, imageMillimetres.heightMillimetres);
    block[kTiming + 17] = 0x1E;
    const std::size_t nameDescriptor = kTiming + 18;
    // A descriptor that is no timing starts with zero bytes, already there from the fill, and
    // carries its kind in its fourth byte; 0xFC marks the product's name.
    block[nameDescriptor + 3] = 0xFC;
    // The text field has 13 bytes, padded with spaces. Cutting the name to 12 keeps room for the
    // line feed that ends it: "UHD 27" takes six bytes, then come the line feed and six spaces.
    std::memset(&block[nameDescriptor + 5], 0x20, 13);
    std::memcpy(&block[nameDescriptor + 5], name, std::min<std::size_t>(std::strlen(name), 12));
    block[nameDescriptor + 5 + std::min<std::size_t>(std::strlen(name), 12)] = 0x0A;
    // The loop marks the descriptors at 90 and 108 as unused and stops at 126, which is no
    // descriptor.
    for (std::size_t dummy = nameDescriptor + 18; dummy < 126; dummy += 18) {
        block[dummy + 3] = 0x10;
    }
    // The count must match the number of extension blocks the caller joins on, and it has to be in
    // place before sealing because the checksum covers it.
    block[126] = static_cast<unsigned char>(extensions);
    return Sealed(block);
}

// A CTA-861 extension block with a video data block of these VICs, and one more detailed timing with its own
// image size, as televisions and 4K monitors send one.
Block CtaBlock(std::initializer_list<unsigned char> vics, const Timing& timing, PhysicalSize imageMillimetres) {
    Block block(kBlockSize, 0x00);
    block[0] = 0x02;
    block[1] = 0x03;
    block[3] = 0x71;  // basic audio, YCbCr 4:4:4 and 4:2:2; one native timing
    // The upper three bits give the kind of data block, 2 for video, and the lower five its
    // length: two VICs give 0x42. More than 31 would spill into the kind.
    block[4] = static_cast<unsigned char>(0x40 | vics.size());
    std::copy(vics.begin(), vics.end(), block.begin() + 5);
    // The timing follows straight after the VICs, and byte 2 tells a reader where: with two VICs
    // it starts at 7. The zeros after it end the list of timings.
    const std::size_t descriptor = 5 + vics.size();
    block[2] = static_cast<unsigned char>(descriptor);
    std::copy(timing.begin(), timing.end(), block.begin() + static_cast<std::ptrdiff_t>(descriptor));
    PutImageSize(block, descriptor, imageMillimetres.widthMillimetres, imageMillimetres.heightMillimetres);
    block[descriptor + 17] = 0x1E;
    return Sealed(block);
}

// An empty DisplayID 1.2 section in an extension block, as monitors with tiled or high-rate modes add one.
Block DisplayIdBlock() {
    Block block(kBlockSize, 0x00);
    block[0] = 0x70;
    block[1] = 0x12;
    // The section's bytes before this one sum to 0x12, so 0xEE brings them to 256. It must be set
    // before Sealed, whose checksum for the whole block includes it.
    block[5] = static_cast<unsigned char>(256 - 0x12);  // the section's own checksum
    return Sealed(block);
}

Block Joined(std::initializer_list<Block> blocks) {
    Block joined;
    for (const Block& block : blocks) {
        joined.insert(joined.end(), block.begin(), block.end());
    }
    return joined;
}

}  // namespace

Block WithSizes(int descriptorWidth, int descriptorHeight, int basicWidth, int basicHeight) {
    // The edits go to a copy, so the shared block keeps its own sizes for the other tests.
    Block block = kFullHd24;
    PutImageSize(block, kTiming, descriptorWidth, descriptorHeight);
    block[21] = static_cast<unsigned char>(basicWidth);
    block[22] = static_cast<unsigned char>(basicHeight);
    return Sealed(block);
}

const std::vector<EdidFamily>& EdidFamilies() {
    // The last size of each row is the expected reading. A bare 16:9 in both places, or with no
    // basic size, gives {0, 0}. Where the timing can't be a size in millimetres or disagrees with
    // the basic size, the basic centimetres count: 89 x 50 beats 1600 x 900 and gives 890 x 500.
    // Where only the basic size is a mere ratio, the timing's 518 x 324 stands.
    static const std::vector<EdidFamily> families = {
        {"a 27-inch 4K monitor with CTA-861 and DisplayID blocks, 384 bytes",
         Joined({BaseBlock("UHD 27", {60, 34}, k2160p60, {597, 336}, 2, true),
                 CtaBlock({0x61, 0x10}, k1080p60, {597, 336}), DisplayIdBlock()}),
         {60, 34},
         {597, 336},
         {597, 336}},
        {"a television writing 16:9 in both sizes",
         Joined({BaseBlock("TV", {16, 9}, k1080p60, {160, 90}, 1), CtaBlock({0x10, 0x04}, k1080p60, {160, 90})}),
         {16, 9},
         {160, 90},
         {0, 0}},
        {"a television with its basic size and 16:9 in the timing",
         Joined({BaseBlock("TV 40", {89, 50}, k1080p60, {1600, 900}, 1), CtaBlock({0x10}, k1080p60, {1600, 900})}),
         {89, 50},
         {1600, 900},
         {890, 500}},
        {"a projector: a variable size, 16:9 in the timing",
         Joined({BaseBlock("PROJECTOR", {0, 0}, k1080p60, {1600, 900}, 1), CtaBlock({0x10}, k1080p60, {0, 0})}),
         {0, 0},
         {1600, 900},
         {0, 0}},
        {"a monitor writing centimetres in the timing",
         BaseBlock("FHD 24", {53, 30}, k1080p60, {53, 30}, 0),
         {53, 30},
         {53, 30},
         {530, 300}},
        {"a 27-inch monitor with the timing of a 23.8-inch model",
         BaseBlock("FHD 27", {60, 34}, k1080p60, {527, 296}, 0),
         {60, 34},
         {527, 296},
         {600, 340}},
        {"a 16:10 monitor writing 16:10 as its basic size",
         BaseBlock("WUXGA 24", {16, 10}, k1200p60, {518, 324}, 0),
         {16, 10},
         {518, 324},
         {518, 324}},
    };
    return families;
}

}  // namespace ortelo
