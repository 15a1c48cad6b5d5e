#pragma once
// A picture kept as text, so that the program's icon and pointer can be edited and reviewed like code.
//
//   # comment lines and blank lines are allowed before "pixels"
//   colour . transparent        one legend line per character: a colour name or "transparent"
//   colour y yellow
//   hotspot 0 0                 cursors only: the pixel that points
//   pixels
//   ..yy..                      then one line per row, one legend character per pixel
//
// Whitespace cannot be a legend character: editors strip it from the ends of lines.

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ortelo {

struct NamedColour {
    std::string_view name;
    std::uint8_t red, green, blue;
};

// The sixteen colours every 4-bit picture can count on, in the order of the Windows default palette, so that
// palette index and colour mean the same in every viewer.
inline constexpr std::array<NamedColour, 16> kPalette = {{
    {"black", 0x00, 0x00, 0x00},
    {"maroon", 0x80, 0x00, 0x00},
    {"green", 0x00, 0x80, 0x00},
    {"olive", 0x80, 0x80, 0x00},
    {"navy", 0x00, 0x00, 0x80},
    {"purple", 0x80, 0x00, 0x80},
    {"teal", 0x00, 0x80, 0x80},
    {"silver", 0xC0, 0xC0, 0xC0},
    {"grey", 0x80, 0x80, 0x80},
    {"red", 0xFF, 0x00, 0x00},
    {"lime", 0x00, 0xFF, 0x00},
    {"yellow", 0xFF, 0xFF, 0x00},
    {"blue", 0x00, 0x00, 0xFF},
    {"fuchsia", 0xFF, 0x00, 0xFF},
    {"aqua", 0x00, 0xFF, 0xFF},
    {"white", 0xFF, 0xFF, 0xFF},
}};

inline constexpr int kTransparent = -1;

struct Point {
    int x, y;
};

struct Pixmap {
    int width = 0;
    int height = 0;
    std::optional<Point> hotspot;
    std::vector<int> pixels;  // palette index or kTransparent, row by row from the top

    int At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Throws std::runtime_error with "name:line: what is wrong", so a bad edit points at itself.
Pixmap ReadPixmap(std::istream& in, const std::string& name);

}  // namespace ortelo
