#pragma once
// A canvas that keeps the face as a list of drawing calls in twips, for a backend to replay onto its own back
// buffer at paint time. The backends give the text metrics; the record is the same for all of them.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/face_picture.h"
#include "core/face_pixel.h"
#include "core/forms.h"
#include "core/platform.h"
#include "core/window_shape.h"

namespace ortelo {

class RecordingCanvas : public Canvas {
  public:
    struct Call {
        enum Kind : unsigned char { PenWidth, Line, Print } kind;
        unsigned char textLength;
        int pen;
        std::uint32_t textAt;  // where a print's text begins among the record's texts
        Single x1, y1, x2, y2;
    };
    // A label longer than a picture's label holds is cut; the labels are numbers of a few digits.
    static constexpr std::size_t kLongestText = sizeof FacePicture::Label::text;

    void Clear() override;
    void SetPenWidth(int pixels) override;
    void Line(Single x1, Single y1, Single x2, Single y2) override;
    void Print(Single x, Single y, std::string_view text) override;
    Single TextWidth(std::string_view text) override;
    Single TextHeight(std::string_view text) override;

    // The record and the visible marks on that window, without what lies wholly outside it.
    void Picture(const WindowShape& window, const std::vector<LineControl>& marks, FacePicture& picture) const;

  protected:
    RecordingCanvas();

    const std::vector<Call>& Calls() const { return calls_; }
    std::string_view TextOf(const Call& print) const { return {texts_.data() + print.textAt, print.textLength}; }
    // A new pixel size or label font. Labels are digits: their widths are measured once, not at every label of
    // every move.
    void SetMetrics(Single twipsPerPixelX,
                    Single twipsPerPixelY,
                    const std::array<int, 10>& digitWidths,
                    int textHeight);
    // The width in pixels of a text that is not all digits, in the label font.
    virtual int MeasuredPixels(std::string_view text) const = 0;
    int TextPixels(std::string_view text) const;
    int TextHeightPixels() const { return textHeight_; }
    int ToPixelsX(Single twips) const { return pixelsX_(twips); }
    int ToPixelsY(Single twips) const { return pixelsY_(twips); }

  private:
    // A hundred thousand lines at a small scale: a line's call holds no room for a text.
    std::vector<Call> calls_;
    std::vector<char> texts_;
    // The last picture's lines as drawn, in the record's order, and each once.
    mutable std::vector<FacePicture::Line> drawn_;
    mutable std::vector<FacePicture::Line> keptOnce_;
    mutable LinesOnce linesOnce_;
    mutable LinesOnce marksOnce_;
    FacePixels pixelsX_{15};
    FacePixels pixelsY_{15};
    std::array<int, 10> digitWidths_{};
    int textHeight_ = 0;
};

}  // namespace ortelo
