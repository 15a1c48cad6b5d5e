/*
 * Collects the distinct segments of a face for one PolyPolyline call. Add looks each one up in an
 * open-addressed table whose slots index the kept segments and count as used only under the
 * current stamp, so Clear empties the table by moving to the next stamp.
 */
#include "backends/win32/pixel_segments.h"

#include <algorithm>

namespace ortelo::win32 {

namespace {

std::uint64_t HashOf(POINT from, POINT to) {
    std::uint64_t hash = 0x9e3779b97f4a7c15ull;
    for (const LONG value : {from.x, from.y, to.x, to.y}) {
        hash = (hash ^ static_cast<std::uint32_t>(value)) * 0xff51afd7ed558ccdull;
        hash ^= hash >> 29;
    }
    return hash;
}

bool Same(const POINT* segment, POINT from, POINT to) {
    return segment[0].x == from.x && segment[0].y == from.y && segment[1].x == to.x && segment[1].y == to.y;
}

}  // namespace

void PixelSegments::Clear() {
    points_.clear();
    counts_.clear();
    // Zero marks blank slots, so when the stamp wraps round to it the table is wiped and counting
    // restarts at 1.
    if (++stamp_ == 0) {
        std::fill(slots_.begin(), slots_.end(), Slot{});
        stamp_ = 1;
    }
}

void PixelSegments::Add(POINT from, POINT to, const RECT& area, int penWidth) {
    const LONG reach = penWidth + 1;
    if (std::max(from.x, to.x) + reach < area.left || std::min(from.x, to.x) - reach >= area.right ||
        std::max(from.y, to.y) + reach < area.top || std::min(from.y, to.y) - reach >= area.bottom) {
        return;
    }
    // At most half the slots are in use, so the probe below always meets a free one: 1024 slots
    // hold 512 segments, and the next Add within reach of the area doubles them.
    if (2 * (counts_.size() + 1) > slots_.size()) {
        Grow();
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = HashOf(from, to) & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.stamp != stamp_) {
            slot = {stamp_, static_cast<std::uint32_t>(counts_.size())};
            points_.push_back(from);
            points_.push_back(to);
            counts_.push_back(2);
            return;
        }
        if (Same(&points_[2 * slot.segment], from, to)) {
            return;
        }
    }
}

// Twice the slots, and every kept segment placed in them again.
void PixelSegments::Grow() {
    slots_.assign(2 * slots_.size(), Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (std::uint32_t segment = 0; segment < counts_.size(); ++segment) {
        std::size_t i = HashOf(points_[2 * segment], points_[2 * segment + 1]) & mask;
        // Kept segments are distinct, so a free slot is all that is sought.
        while (slots_[i].stamp == stamp_) {
            i = (i + 1) & mask;
        }
        slots_[i] = {stamp_, segment};
    }
}

void PixelSegments::Draw(HDC dc) const {
    if (!counts_.empty()) {
        PolyPolyline(dc, points_.data(), counts_.data(), static_cast<DWORD>(counts_.size()));
    }
}

}  // namespace ortelo::win32
