#pragma once
// The ruler's face as the core lays it out on this screen, in the program's own label font, taken once per
// state and kept in pixels, to be drawn again at any offset: what a program that draws the same picture and
// nothing more does per move. The core runs on the headless platform; only its drawing calls, marks and shape
// are taken from it.

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ortelo::bench {

// One state's face: the lines of each pen and the marks as segments, each pixel segment once; labels.
struct FaceSnapshot {
    std::vector<POINT> strokes[2];  // two points a segment, pens of 1 and 2 pixels
    std::vector<POINT> marks;
    struct Label {
        POINT at;
        std::wstring text;
    };
    std::vector<Label> labels;
    POINT corners[4]{};  // the window's shape, in pixels of the screen
    RECT box{};          // the shape's box with the outline's reach, its last column and row left out
    RECT bounds{};       // the part of it on the screen
};

// "labels N" into the file a command line names as "--labels PATH": a comparison of screenshots allows for the
// labels' anti-aliasing.
void ReportLabels(int argc, wchar_t** argv, const FaceSnapshot& face);

// The same face moved by the offset, as a moving drag leaves it.
void Displace(FaceSnapshot& face, POINT offset);

// The fields a command line sets, each as "--set ID=TEXT".
std::vector<std::pair<int, std::wstring>> FieldsOf(int argc, wchar_t** argv);

class DrawnFace {
  public:
    // The ruler started on the primary screen, then the dialog's fields set as typed (control ID, text) and
    // applied when any are.
    explicit DrawnFace(const std::vector<std::pair<int, std::wstring>>& fields);
    ~DrawnFace();

    FaceSnapshot Snapshot() const;
    // The pointer and the keys, in pixels of the screen and the core's shift masks.
    void Press(POINT at, int shift);
    void Move(POINT at, int buttons, int shift);
    void Release(POINT at, int shift);
    void Key(bool down, int keyCode, int shift);
    // Paints the part `area` of the face displaced by the offset, through a buffer the size of the area, with
    // the window's top-left corner at `origin` on the screen.
    void Paint(HDC target, const FaceSnapshot& face, const RECT& area, POINT offset, POINT origin);

  private:
    struct Core;
    std::unique_ptr<Core> core_;
    HDC buffer_ = nullptr;
    int bufferWidth_ = 0;
    int bufferHeight_ = 0;
};

}  // namespace ortelo::bench
