#pragma once
// A screenshot as 8-bit grey levels, read from a binary PGM file (ImageMagick's "pgm:" output).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct GrayImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // Outside the picture counts as black, like the bare root window around the ruler.
    std::uint8_t At(int x, int y) const;
};

std::optional<GrayImage> ReadPgm(const std::wstring& path);

}  // namespace e2e
