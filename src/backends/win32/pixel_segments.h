#pragma once
// Line segments of one pen in pixels, drawn with a single PolyPolyline. The face's picture holds each line once
// and none that lies wholly outside the window (core/face_picture.h): a batch needs only to keep them.

#include <windows.h>

#include <vector>

namespace ortelo::win32 {

class PixelSegments {
  public:
    // Forgets the segments; the storage stays for the next face.
    void Clear();
    void Add(POINT from, POINT to);
    // Draws every kept segment with the pen selected into dc.
    void Draw(HDC dc) const;

  private:
    std::vector<POINT> points_;  // two a segment
    std::vector<DWORD> counts_;  // 2 for every segment
};

}  // namespace ortelo::win32
