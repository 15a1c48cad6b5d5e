#pragma once
// Icon and cursor files in the form every Windows version reads: one 4-bit bitmap per picture, with the
// 1-bit mask that makes the transparent pixels show the screen through.

#include <cstdint>
#include <vector>

#include "pixmap.h"

namespace ortelo {

enum class IconKind : std::uint16_t { Icon = 1, Cursor = 2 };

// One directory entry per picture, in the given order. A cursor's pictures need a hotspot and an icon's must
// have none; otherwise throws std::invalid_argument naming the picture by its place, counted from 1.
std::vector<std::uint8_t> EncodeIconFile(IconKind kind, const std::vector<Pixmap>& pictures);

}  // namespace ortelo
