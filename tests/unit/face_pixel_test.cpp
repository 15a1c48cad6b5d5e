// Where a coordinate in twips falls on the pixels: the nearest, halves away from zero, up to a far bound; and the
// product the face's lines are converted by, which must land on the same pixel as the quotient everywhere.

#include "core/face_pixel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace ortelo {
namespace {

// The pixel of a coordinate rounds half away from zero, as std::lround does, up to the bound the native calls
// still draw right.
TEST(FacePixelTest, IsTheNearestHalvesAwayFromZero) {
    constexpr double kFar = 1 << 26;
    const double belowHalf = 0.49999999999999994;  // the double just below 0.5
    const double cases[] = {0,           belowHalf, 0.5,    1.5,    2.5,      -belowHalf, -0.5,
                            -1.5,        -2.5,      7.25,   -7.75,  123456.5, -123456.5,  kFar - 0.5,
                            -kFar + 0.5, 0.999,     -0.999, 1e-300, -1e-300,  kFar - 1.5, -kFar + 1.5};
    for (const double pixels : cases) {
        EXPECT_EQ(FacePixel(ToSingle(pixels * 15), 15), std::lround(static_cast<double>(ToSingle(pixels * 15)) / 15))
            << pixels;
    }
    const struct {
        double twips;
        int pixel;
    } bounds[] = {{kFar * 15 * 2, 1 << 26}, {-kFar * 15 * 2, -(1 << 26)}, {1e30, 1 << 26}, {-1e30, -(1 << 26)}};
    for (const auto& bound : bounds) {
        EXPECT_EQ(FacePixel(ToSingle(bound.twips), 15), bound.pixel) << bound.twips;
    }
}

// The pixel sizes of 96, 100, 120, 144, 168 and 192 dots an inch, of a fractional scale and of a size no screen
// has. At 100, half a pixel's twips times the inverse lands just below the half the quotient gives exactly.
constexpr Single kPixelSizes[] = {15, 1440.0f / 100, 12, 10, 1440.0f / 168, 7.5f, 1440.0f / 113, 20.25f};

// Exact halves, the floats beside them and the far bound, where a product and a quotient could part.
TEST(FacePixelTest, TheProductLandsOnTheQuotientsPixelAtEveryHalfAndBesideIt) {
    for (const Single size : kPixelSizes) {
        const FacePixels pixels(size);
        for (double half = -3000.5; half <= 3000.5; half += 1) {
            for (const double scale : {1.0, 1024.0, 8192.0}) {
                const Single twips = ToSingle(half * scale * static_cast<double>(size));
                for (const Single at : {std::nextafter(twips, -INFINITY), twips, std::nextafter(twips, INFINITY)}) {
                    ASSERT_EQ(pixels(at), FacePixel(at, size)) << "size " << size << ", twips " << at;
                }
            }
        }
        for (const Single at : {std::numeric_limits<Single>::infinity(), -std::numeric_limits<Single>::infinity(),
                                std::numeric_limits<Single>::quiet_NaN(), std::numeric_limits<Single>::max(),
                                ToSingle(static_cast<double>(1 << 25) * static_cast<double>(size)),
                                ToSingle(-static_cast<double>(1 << 25) * static_cast<double>(size))}) {
            EXPECT_EQ(pixels(at), FacePixel(at, size)) << "size " << size << ", twips " << at;
        }
    }
}

// Any float at all: its bits drawn at random cover every magnitude from the smallest to beyond the bound.
TEST(FacePixelTest, TheProductLandsOnTheQuotientsPixelForAnyFloat) {
    std::mt19937 random(19);
    for (const Single size : kPixelSizes) {
        const FacePixels pixels(size);
        for (int i = 0; i < 300000; ++i) {
            const std::uint32_t bits = static_cast<std::uint32_t>(random());
            Single at;
            std::memcpy(&at, &bits, sizeof at);
            ASSERT_EQ(pixels(at), FacePixel(at, size)) << "size " << size << ", twips " << at;
        }
    }
}

}  // namespace
}  // namespace ortelo
