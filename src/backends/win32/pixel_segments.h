#pragma once
// Line segments of one pen in pixels, each kept once, drawn with a single PolyPolyline. A face at a small
// scale puts dozens of ticks on the same pixels, and a segment drawn again with the same opaque pen changes no
// pixel; segments are told apart by both ends in order, since a line leaves out its last pixel.

#include <windows.h>

#include <cstdint>
#include <vector>

namespace ortelo::win32 {

class PixelSegments {
  public:
    // Forgets the segments; the storage stays for the next face.
    void Clear();
    // Keeps the segment unless the same one is kept already, or it cannot reach the pixels of `area`, given
    // the pen's width in pixels.
    void Add(POINT from, POINT to, const RECT& area, int penWidth);
    // Draws every kept segment with the pen selected into dc.
    void Draw(HDC dc) const;

  private:
    struct Slot {
        std::uint32_t stamp = 0;  // the slot is in use in the face whose stamp this is
        std::uint32_t segment = 0;
    };
    void Grow();

    std::vector<POINT> points_;  // two a segment
    std::vector<DWORD> counts_;  // 2 for every segment
    std::vector<Slot> slots_ = std::vector<Slot>(1024);
    std::uint32_t stamp_ = 1;
};

}  // namespace ortelo::win32
