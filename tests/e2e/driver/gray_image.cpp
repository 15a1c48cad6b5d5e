/*
 * Loads a binary PGM file and answers pixel lookups, including ones beyond the picture's edges.
 * ReadPgm takes width, height and maximum value through ReadHeaderNumber, and each call leaves the
 * file just past its number, so the pixel bytes can be read straight after the third.
 */
#include "gray_image.h"

#include <cstdio>
#include <memory>

namespace e2e {
namespace {

// Reads the next header number, skipping blanks and "#" comments.
bool ReadHeaderNumber(std::FILE* file, int& value) {
    int c = std::fgetc(file);
    while (c == '#' || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        if (c == '#') {
            while (c != '\n' && c != EOF) {
                c = std::fgetc(file);
            }
        }
        c = std::fgetc(file);
    }
    if (c < '0' || c > '9') {
        return false;
    }
    value = 0;
    while (c >= '0' && c <= '9') {
        value = value * 10 + (c - '0');
        c = std::fgetc(file);
    }
    // A header that ends right after a number is refused, since no pixels could follow.
    return c != EOF;  // the one blank after the last number is consumed here
}

}  // namespace

std::uint8_t GrayImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return 0;
    }
    // Rows lie one after another from the top; the cast comes first so that the product is formed
    // in std::size_t.
    return pixels[static_cast<std::size_t>(y) * width + x];
}

std::optional<GrayImage> ReadPgm(const std::wstring& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(_wfopen(path.c_str(), L"rb"), std::fclose);
    if (!file || std::fgetc(file.get()) != 'P' || std::fgetc(file.get()) != '5') {
        return std::nullopt;
    }
    GrayImage image;
    int maxValue = 0;
    if (!ReadHeaderNumber(file.get(), image.width) || !ReadHeaderNumber(file.get(), image.height) ||
        !ReadHeaderNumber(file.get(), maxValue) || maxValue != 255) {
        return std::nullopt;
    }
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // A file with too few pixel bytes gives nothing, while bytes after the last pixel are ignored.
    if (std::fread(image.pixels.data(), 1, image.pixels.size(), file.get()) != image.pixels.size()) {
        return std::nullopt;
    }
    return image;
}

}  // namespace e2e
