/*
 * Compares two faces item by item, in order, and keeps a list of lines free of duplicates. A hash
 * table holds indexes into that list, not the lines. Add therefore needs the same list from one
 * Clear to the next, and the caller empties it when calling Clear.
 */
#include "core/face_picture.h"

#include <algorithm>
#include <cstring>

namespace ortelo {

namespace {

bool SameLabel(const FacePicture::Label& a, const FacePicture::Label& b) {
    return a.x == b.x && a.y == b.y && a.length == b.length && std::memcmp(a.text, b.text, a.length) == 0;
}

template <typename Item, typename Same>
bool SameItems(const std::vector<Item>& a, const std::vector<Item>& b, Same same) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

std::uint64_t HashOf(const FacePicture::Line& line) {
    std::uint64_t hash = 0x9e3779b97f4a7c15ull;
    for (const int value : {line.x1, line.y1, line.x2, line.y2, line.pen}) {
        hash = (hash ^ static_cast<std::uint32_t>(value)) * 0xff51afd7ed558ccdull;
        // The mask takes low bits only, so the high ones are folded down into them.
        hash ^= hash >> 29;
    }
    return hash;
}

}  // namespace

bool SameFace(const FacePicture& a, const FacePicture& b) {
    return SameItems(a.lines, b.lines, SameLine) && SameItems(a.labels, b.labels, SameLabel) &&
           SameItems(a.marks, b.marks, SameLine);
}

void LinesOnce::Clear() {
    if (++stamp_ == 0) {
        // A stamp wrapped to 0 would match unused slots, and stamps of old lists would count
        // again.
        std::fill(slots_.begin(), slots_.end(), Slot{});
        stamp_ = 1;
    }
}

void LinesOnce::Add(std::vector<FacePicture::Line>& lines, const FacePicture::Line& line) {
    // At most half the slots fill, so a probe always meets a free one: the 513th line turns 1024
    // slots into 2048.
    if (2 * (lines.size() + 1) > slots_.size()) {
        Grow(lines);
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = HashOf(line) & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.stamp != stamp_) {
            slot = {stamp_, static_cast<std::uint32_t>(lines.size())};
            lines.push_back(line);
            return;
        }
        if (SameLine(lines[slot.line], line)) {
            return;
        }
    }
}

// Twice the slots, and every line of the list placed in them again.
void LinesOnce::Grow(const std::vector<FacePicture::Line>& lines) {
    slots_.assign(2 * slots_.size(), Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (std::uint32_t index = 0; index < lines.size(); ++index) {
        std::size_t i = HashOf(lines[index]) & mask;
        // The listed lines are distinct already, so only a free slot is sought.
        while (slots_[i].stamp == stamp_) {
            i = (i + 1) & mask;
        }
        slots_[i] = {stamp_, index};
    }
}

}  // namespace ortelo
