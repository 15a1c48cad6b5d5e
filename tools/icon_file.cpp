/*
 * Encodes pixel maps as one icon or cursor file in memory: a directory, one entry per picture,
 * then the images in the same order. The offsets in the entries are worked out before any image is
 * written, so ImageSize must match what WriteImage appends byte for byte. All output goes through
 * Bytes, which adds to the end of one vector. The hotspots are checked before the first byte, so
 * bad input throws without a partial result.
 */
#include "icon_file.h"

#include <stdexcept>
#include <string>

namespace ortelo {
namespace {

constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBitsPerPixel = 4;
constexpr std::uint32_t kPaletteBytes = 4 * kPalette.size();

class Bytes {
  public:
    explicit Bytes(std::vector<std::uint8_t>& out) : out_(out) {}
    void U8(unsigned v) { out_.push_back(static_cast<std::uint8_t>(v)); }
    // The low byte goes first, as the format requires. Bits above the sixteenth are dropped by the
    // cast in U8.
    void U16(unsigned v) {
        U8(v & 0xFF);
        U8(v >> 8);
    }
    void U32(std::uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }

  private:
    std::vector<std::uint8_t>& out_;
};

// Bitmap rows are padded to whole 32-bit words.
std::uint32_t RowBytes(int width, std::uint32_t bitsPerPixel) {
    // A width of 33 takes 132 bits in colour, so 20 bytes, and 33 bits in the mask, so 8 bytes.
    return (static_cast<std::uint32_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

// A 32 x 32 picture takes 40 + 64 + (16 + 4) x 32 = 744 bytes.
std::uint32_t ImageSize(const Pixmap& p) {
    return kInfoHeaderSize + kPaletteBytes +
           (RowBytes(p.width, kBitsPerPixel) + RowBytes(p.width, 1)) * static_cast<std::uint32_t>(p.height);
}

// Has to pass before WriteEntry runs, which reads a cursor's hotspot without testing that there is
// one.
void CheckHotspot(IconKind kind, const Pixmap& p, std::size_t number) {
    const std::string picture = "picture " + std::to_string(number) + ": ";
    if (kind == IconKind::Cursor && !p.hotspot)
        throw std::invalid_argument(picture + "a cursor picture needs a hotspot");
    if (kind == IconKind::Icon && p.hotspot)
        throw std::invalid_argument(picture + "an icon picture has no hotspot");
}

void WriteEntry(Bytes& out, IconKind kind, const Pixmap& p, std::uint32_t offset) {
    out.U8(p.width & 0xFF);  // 256 is stored as 0
    out.U8(p.height & 0xFF);
    out.U8(kPalette.size());
    out.U8(0);
    // The same four bytes mean different things by file type: the hotspot in a cursor, planes and
    // depth in an icon.
    if (kind == IconKind::Cursor) {
        out.U16(p.hotspot->x);
        out.U16(p.hotspot->y);
    } else {
        out.U16(1);  // planes
        out.U16(kBitsPerPixel);
    }
    out.U32(ImageSize(p));
    out.U32(offset);
}

void WriteImage(Bytes& out, const Pixmap& p) {
    const std::uint32_t colourRow = RowBytes(p.width, kBitsPerPixel);
    const std::uint32_t maskRow = RowBytes(p.width, 1);

    out.U32(kInfoHeaderSize);
    out.U32(p.width);
    out.U32(2 * p.height);  // the colour bitmap and the mask, stacked
    out.U16(1);
    out.U16(kBitsPerPixel);
    out.U32(0);  // uncompressed
    // Only the pixel data counts here, without header and palette: 640 bytes for 32 x 32.
    out.U32((colourRow + maskRow) * p.height);
    for (int i = 0; i < 4; ++i)
        out.U32(0);  // resolution and colour counts: unused, all 16 colours present

    for (const NamedColour& c : kPalette) {
        out.U8(c.blue);
        out.U8(c.green);
        out.U8(c.red);
        out.U8(0);
    }

    // Rows run bottom-up. A transparent pixel is black under a set mask bit, so the screen is left unchanged.
    for (int y = p.height - 1; y >= 0; --y) {
        // Starts as zeros, which the OR below relies on and which also fills the padding.
        std::vector<std::uint8_t> row(colourRow);
        for (int x = 0; x < p.width; ++x) {
            const int index = p.At(x, y) == kTransparent ? 0 : p.At(x, y);
            // Two pixels share a byte, the left one in the high half: indexes 9 and 12 give 0x9C.
            row[x / 2] |= static_cast<std::uint8_t>(x % 2 ? index : index << 4);
        }
        for (std::uint8_t b : row)
            out.U8(b);
    }
    for (int y = p.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRow);
        for (int x = 0; x < p.width; ++x) {
            if (p.At(x, y) == kTransparent)
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        for (std::uint8_t b : row)
            out.U8(b);
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeIconFile(IconKind kind, const std::vector<Pixmap>& pictures) {
    // The picture count is stored in a 16-bit word.
    if (pictures.empty() || pictures.size() > 0xFFFF)
        throw std::invalid_argument("an icon file holds 1 to 65535 pictures");
    for (std::size_t i = 0; i < pictures.size(); ++i)
        CheckHotspot(kind, pictures[i], i + 1);

    std::vector<std::uint8_t> file;
    Bytes out(file);
    out.U16(0);
    out.U16(static_cast<unsigned>(kind));
    out.U16(static_cast<unsigned>(pictures.size()));

    // The first image follows the last entry: with two pictures it starts at 6 + 2 x 16 = 38.
    std::uint32_t offset = kDirectorySize + kEntrySize * static_cast<std::uint32_t>(pictures.size());
    for (const Pixmap& p : pictures) {
        WriteEntry(out, kind, p, offset);
        offset += ImageSize(p);
    }
    for (const Pixmap& p : pictures)
        WriteImage(out, p);
    return file;
}

}  // namespace ortelo
