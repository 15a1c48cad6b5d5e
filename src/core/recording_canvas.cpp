#include "core/recording_canvas.h"

#include <algorithm>
#include <cstring>

namespace ortelo {

int FacePixel(Single twips, Single twipsPerPixel) {
    const double value = twips / static_cast<double>(twipsPerPixel);
    // The native calls take 32-bit coordinates but misdraw far beyond the screen; nothing out there can show.
    constexpr double kFar = 1 << 26;
    if (!(value > -kFar)) {
        return static_cast<int>(-kFar);
    }
    if (!(value < kFar)) {
        return static_cast<int>(kFar);
    }
    // Half away from zero, as std::lround, without its library call: this runs four times a line, and a face at
    // a small scale has a hundred thousand lines. The rest is exact, the value being far below 2^52.
    const int whole = static_cast<int>(value);
    const double rest = value - whole;
    return rest >= 0.5 ? whole + 1 : rest <= -0.5 ? whole - 1 : whole;
}

namespace {

// Both ends beyond one edge of the window, by more than a pen can reach.
bool LineOutside(const FacePicture::Line& line, int width, int height) {
    constexpr int kReach = kOutlineReach;
    return (line.x1 < -kReach && line.x2 < -kReach) || (line.y1 < -kReach && line.y2 < -kReach) ||
           (line.x1 > width + kReach && line.x2 > width + kReach) ||
           (line.y1 > height + kReach && line.y2 > height + kReach);
}

}  // namespace

RecordingCanvas::RecordingCanvas() {
    calls_.reserve(4096);
}

void RecordingCanvas::Clear() {
    calls_.clear();
}

void RecordingCanvas::SetPenWidth(int pixels) {
    calls_.push_back({Call::PenWidth, 0, pixels, 0, 0, 0, 0, {}});
}

void RecordingCanvas::Line(Single x1, Single y1, Single x2, Single y2) {
    calls_.push_back({Call::Line, 0, 0, x1, y1, x2, y2, {}});
}

// A label longer than the record holds is cut; the labels are numbers of a few digits.
void RecordingCanvas::Print(Single x, Single y, std::string_view text) {
    Call call{Call::Print, 0, 0, x, y, 0, 0, {}};
    const std::size_t length = std::min(text.size(), sizeof call.text);
    text.copy(call.text, length);
    call.textLength = static_cast<unsigned char>(length);
    calls_.push_back(call);
}

void RecordingCanvas::Picture(const WindowShape& window,
                              const std::vector<LineControl>& marks,
                              FacePicture& picture) const {
    picture.lines.clear();
    picture.labels.clear();
    picture.marks.clear();
    linesOnce_.Clear();
    marksOnce_.Clear();
    const int left = window.origin.x;
    const int top = window.origin.y;
    const auto line = [&](Single x1, Single y1, Single x2, Single y2, int pen) {
        return FacePicture::Line{ToPixelsX(x1) - left, ToPixelsY(y1) - top, ToPixelsX(x2) - left, ToPixelsY(y2) - top,
                                 pen};
    };
    // A text's glyphs may stand out of its box by a little; a text height all round is far more than that.
    const int textReach = textHeight_;
    int pen = 1;
    for (const Call& call : calls_) {
        switch (call.kind) {
            case Call::PenWidth:
                pen = call.pen >= 2 ? 2 : 1;
                break;
            case Call::Line: {
                const FacePicture::Line drawn = line(call.x1, call.y1, call.x2, call.y2, pen);
                if (!LineOutside(drawn, window.width, window.height)) {
                    linesOnce_.Add(picture.lines, drawn);
                }
                break;
            }
            case Call::Print: {
                FacePicture::Label label{ToPixelsX(call.x1) - left, ToPixelsY(call.y1) - top, call.textLength, {}};
                const std::string_view text(call.text, call.textLength);
                if (label.x - textReach >= window.width || label.y - textReach >= window.height ||
                    label.x + TextPixels(text) + textReach < 0 || label.y + textHeight_ + textReach < 0) {
                    break;
                }
                std::memcpy(label.text, call.text, call.textLength);
                picture.labels.push_back(label);
                break;
            }
        }
    }
    for (const LineControl& mark : marks) {
        if (mark.visible) {
            const FacePicture::Line drawn = line(mark.x1, mark.y1, mark.x2, mark.y2, 1);
            if (!LineOutside(drawn, window.width, window.height)) {
                marksOnce_.Add(picture.marks, drawn);
            }
        }
    }
}

void RecordingCanvas::SetMetrics(Single twipsPerPixelX,
                                 Single twipsPerPixelY,
                                 const std::array<int, 10>& digitWidths,
                                 int textHeight) {
    twipsPerPixelX_ = twipsPerPixelX;
    twipsPerPixelY_ = twipsPerPixelY;
    digitWidths_ = digitWidths;
    textHeight_ = textHeight;
}

int RecordingCanvas::TextPixels(std::string_view text) const {
    int pixels = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') {
            return MeasuredPixels(text);
        }
        pixels += digitWidths_[static_cast<std::size_t>(ch - '0')];
    }
    return pixels;
}

Single RecordingCanvas::TextWidth(std::string_view text) {
    return ToSingle(static_cast<double>(TextPixels(text)) * twipsPerPixelX_);
}

Single RecordingCanvas::TextHeight(std::string_view) {
    return ToSingle(static_cast<double>(textHeight_) * twipsPerPixelY_);
}

}  // namespace ortelo
