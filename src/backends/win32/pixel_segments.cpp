/*
 * Batches separate lines in two arrays that grow together until one GDI call draws them.
 */
#include "backends/win32/pixel_segments.h"

namespace ortelo::win32 {

void PixelSegments::Clear() {
    points_.clear();
    counts_.clear();
}

void PixelSegments::Add(POINT from, POINT to) {
    points_.push_back(from);
    points_.push_back(to);
    // Three segments make six points and counts 2, 2, 2.
    counts_.push_back(2);
}

void PixelSegments::Draw(HDC dc) const {
    if (!counts_.empty()) {
        PolyPolyline(dc, points_.data(), counts_.data(), static_cast<DWORD>(counts_.size()));
    }
}

}  // namespace ortelo::win32
