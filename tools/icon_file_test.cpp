// Reads an .ico or .cur file back, independently of the writer, and checks that it shows exactly the given
// pixel maps: what Windows will load is what the text says.
//
//   icon_file_test FILE.ico|FILE.cur PIXMAP...

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "pixmap.h"

namespace {

using namespace ortelo;

// Holds the whole file in memory and reads it by absolute offset. The wider reads are built from
// U8, which checks the bounds, so a truncated file ends in an exception and not in a read outside
// the vector.
class File {
  public:
    explicit File(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw std::runtime_error(path + ": cannot be read");
        bytes_.assign(std::istreambuf_iterator<char>(in), {});
    }

    std::size_t Size() const { return bytes_.size(); }
    unsigned U8(std::size_t at) const {
        if (at >= bytes_.size())
            throw std::runtime_error("reads past the end at byte " + std::to_string(at));
        return bytes_[at];
    }
    // The low byte comes first, and the shift binds tighter than the OR: 0x28 followed by 0x01
    // reads as 0x0128, which is 296.
    unsigned U16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
    std::uint32_t U32(std::size_t at) const { return U16(at) | static_cast<std::uint32_t>(U16(at + 2)) << 16; }

  private:
    std::vector<std::uint8_t> bytes_;
};

// Throws at the first mismatch, so main reports one difference and the later checks can rely on
// the earlier ones.
void Expect(bool ok, const std::string& what) {
    if (!ok)
        throw std::runtime_error(what);
}

void ExpectEqual(std::uint32_t actual, std::uint32_t expected, const std::string& what) {
    Expect(actual == expected, what + " is " + std::to_string(actual) + ", expected " + std::to_string(expected));
}

std::uint32_t RowBytes(int width, int bits) {
    return static_cast<std::uint32_t>((width * bits + 31) / 32 * 4);
}

// Follows one directory entry to its image and compares header, sizes and then every pixel with
// the wanted map. The layout is computed here from the map's own width and height, not taken from
// the encoder, so a mistake there cannot hide itself.
void CheckPicture(const File& f, std::size_t entry, bool cursor, const Pixmap& want, const std::string& name) {
    // A side of 256 does not fit into the byte and is stored as 0.
    ExpectEqual(f.U8(entry) ? f.U8(entry) : 256, want.width, name + " width");
    ExpectEqual(f.U8(entry + 1) ? f.U8(entry + 1) : 256, want.height, name + " height");
    ExpectEqual(f.U8(entry + 2), 16, name + " colour count");
    if (cursor) {
        ExpectEqual(f.U16(entry + 4), want.hotspot->x, name + " hotspot x");
        ExpectEqual(f.U16(entry + 6), want.hotspot->y, name + " hotspot y");
    } else {
        ExpectEqual(f.U16(entry + 4), 1, name + " planes");
        ExpectEqual(f.U16(entry + 6), 4, name + " bits per pixel");
    }
    const std::uint32_t size = f.U32(entry + 8);
    const std::size_t image = f.U32(entry + 12);
    // Tested before the image is read, so a wrong offset or size is reported under the picture's
    // name.
    Expect(image + size <= f.Size(), name + " lies beyond the end of the file");

    ExpectEqual(f.U32(image), 40, name + " header size");
    ExpectEqual(f.U32(image + 4), want.width, name + " bitmap width");
    ExpectEqual(f.U32(image + 8), 2 * want.height, name + " bitmap height");
    ExpectEqual(f.U16(image + 12), 1, name + " bitmap planes");
    ExpectEqual(f.U16(image + 14), 4, name + " bitmap bits");
    ExpectEqual(f.U32(image + 16), 0, name + " compression");

    // Header, palette, colour rows and mask rows follow each other without gaps. For 32 x 32 the
    // palette starts at 40, the colours at 104 and the mask at 616, counted from the image, and
    // the end at 744 must equal the size in the entry.
    const std::size_t palette = image + 40;
    const std::size_t colours = palette + 16 * 4;
    const std::size_t mask = colours + RowBytes(want.width, 4) * want.height;
    ExpectEqual(static_cast<std::uint32_t>(mask + RowBytes(want.width, 1) * want.height - image), size,
                name + " image size");

    for (int y = 0; y < want.height; ++y) {
        // In a picture 32 high, the top row y = 0 is stored as row 31.
        const int row = want.height - 1 - y;  // stored bottom-up
        for (int x = 0; x < want.width; ++x) {
            const std::string where = name + " pixel " + std::to_string(x) + "," + std::to_string(y);
            // The remainder is taken before the shift: x = 10 tests 0x20 in the second byte of the
            // row.
            const bool masked = f.U8(mask + row * RowBytes(want.width, 1) + x / 8) & (0x80 >> x % 8);
            const unsigned pair = f.U8(colours + row * RowBytes(want.width, 4) + x / 2);
            // An even x is the high half of the byte, an odd x the low half.
            const unsigned index = x % 2 ? pair & 0x0F : pair >> 4;
            const std::size_t rgb = palette + 4 * index;  // blue, green, red, 0
            // Put together as red, green, blue from the top down, although the palette stores blue
            // first, so that it compares directly with the named colour below.
            const std::uint32_t shown = f.U8(rgb + 2) << 16 | f.U8(rgb + 1) << 8 | f.U8(rgb);
            if (want.At(x, y) == kTransparent) {
                Expect(masked, where + " should be transparent");
                ExpectEqual(shown, 0, where + " under the mask");  // anything else would invert the screen
            } else {
                const NamedColour& c = kPalette[static_cast<std::size_t>(want.At(x, y))];
                Expect(!masked, where + " should be opaque");
                ExpectEqual(shown, c.red << 16 | c.green << 8 | c.blue, where + " colour");
            }
        }
    }
}

}  // namespace

// Returns 0 when everything matches, 1 on a mismatch or an unreadable file, and 2 when arguments
// are missing.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: icon_file_test FILE.ico|FILE.cur PIXMAP...\n";
        return 2;
    }
    const std::string path = argv[1];
    try {
        const File f(path);
        // The length test comes first because size() - 4 would wrap round for a shorter path.
        const bool cursor = path.size() > 4 && path.compare(path.size() - 4, 4, ".cur") == 0;
        ExpectEqual(f.U16(0), 0, "reserved word");
        ExpectEqual(f.U16(2), cursor ? 2 : 1, "file type");
        // The program name and the file path are not pictures, hence the 2.
        ExpectEqual(f.U16(4), static_cast<std::uint32_t>(argc - 2), "picture count");
        for (int i = 2; i < argc; ++i) {
            std::ifstream in(argv[i]);
            // A map that cannot be opened gives no lines, so ReadPixmap throws for want of a
            // "pixels" line.
            const Pixmap want = ReadPixmap(in, argv[i]);
            // The maps must be named in the order of the directory. The third one has i = 4, and
            // its entry is at 6 + 16 x 2 = 38.
            CheckPicture(f, 6 + 16 * static_cast<std::size_t>(i - 2), cursor, want, argv[i]);
        }
    } catch (const std::exception& e) {
        std::cerr << path << ": " << e.what() << '\n';
        return 1;
    }
    std::cout << path << ": matches\n";
    return 0;
}
