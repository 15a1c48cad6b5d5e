#pragma once
// The face as the ruler window shows it, in pixels from the window's top-left corner: what a backend draws, and
// what tells a window that only moved from one whose face changed.

#include <cstdint>
#include <vector>

namespace ortelo {

struct FacePicture {
    struct Line {
        int x1, y1, x2, y2;
        int pen;  // 1 or 2 pixels wide
    };
    struct Label {
        int x, y;  // its top-left corner
        unsigned char length;
        char text[24];
    };
    std::vector<Line> lines;  // each once
    std::vector<Label> labels;
    std::vector<Line> marks;  // over the face, in their own colour, each once
};

// The same pixels in the same colour: the pen and both ends in order, since a line leaves out its last pixel.
inline bool SameLine(const FacePicture::Line& a, const FacePicture::Line& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.pen == b.pen;
}

// Every line, label and mark in the same place on the window.
bool SameFace(const FacePicture& a, const FacePicture& b);

// Adds lines to a list each once: a face at a small scale puts dozens of ticks on the same pixels, and a line
// drawn again in the same colour changes no pixel. Lines are told apart by the pen and both ends in order, since
// a line leaves out its last pixel.
class LinesOnce {
  public:
    // A new list: the storage stays for the next face.
    void Clear();
    void Add(std::vector<FacePicture::Line>& lines, const FacePicture::Line& line);

  private:
    struct Slot {
        std::uint32_t stamp = 0;  // the slot is in use in the list whose stamp this is
        std::uint32_t line = 0;
    };
    void Grow(const std::vector<FacePicture::Line>& lines);

    std::vector<Slot> slots_ = std::vector<Slot>(1024);
    std::uint32_t stamp_ = 1;
};

}  // namespace ortelo
