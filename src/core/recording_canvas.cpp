#include "core/recording_canvas.h"

#include <algorithm>

namespace ortelo {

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
    texts_.clear();
}

void RecordingCanvas::SetPenWidth(int pixels) {
    calls_.push_back({Call::PenWidth, 0, pixels, 0, 0, 0, 0, 0});
}

// Field by field into the record: a call built whole on the stack and copied stalled at each of a hundred
// thousand lines and thousands of labels, reading back its own narrow stores as one wide load.
void RecordingCanvas::Line(Single x1, Single y1, Single x2, Single y2) {
    Call& call = calls_.emplace_back();
    call.kind = Call::Line;
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
}

void RecordingCanvas::Print(Single x, Single y, std::string_view text) {
    const std::size_t length = std::min(text.size(), kLongestText);
    Call& call = calls_.emplace_back();
    call.kind = Call::Print;
    call.textLength = static_cast<unsigned char>(length);
    call.textAt = static_cast<std::uint32_t>(texts_.size());
    call.x1 = x;
    call.y1 = y;
    texts_.insert(texts_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
}

void RecordingCanvas::Picture(const WindowShape& window,
                              const std::vector<LineControl>& marks,
                              FacePicture& picture) const {
    picture.labels.clear();
    picture.marks.clear();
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
    // A window that only moved draws the same lines as before, in the same order: read side by side with the
    // last picture's, they spare keeping each once again, which asks a table at random a hundred thousand times.
    std::size_t same = 0;
    bool changed = false;
    for (const Call& call : calls_) {
        switch (call.kind) {
            case Call::PenWidth:
                pen = call.pen >= 2 ? 2 : 1;
                break;
            case Call::Line: {
                const FacePicture::Line drawn = line(call.x1, call.y1, call.x2, call.y2, pen);
                if (LineOutside(drawn, window.width, window.height)) {
                    break;
                }
                if (!changed) {
                    if (same < drawn_.size() && SameLine(drawn_[same], drawn)) {
                        ++same;
                        break;
                    }
                    changed = true;
                    drawn_.resize(same);
                }
                drawn_.push_back(drawn);
                break;
            }
            case Call::Print: {
                FacePicture::Label label{ToPixelsX(call.x1) - left, ToPixelsY(call.y1) - top, call.textLength, {}};
                const std::string_view text = TextOf(call);
                if (label.x - textReach >= window.width || label.y - textReach >= window.height ||
                    label.x + TextPixels(text) + textReach < 0 || label.y + textHeight_ + textReach < 0) {
                    break;
                }
                text.copy(label.text, text.size());
                picture.labels.push_back(label);
                break;
            }
        }
    }
    if (!changed && same < drawn_.size()) {
        drawn_.resize(same);  // the last picture went on beyond these
        changed = true;
    }
    if (changed) {
        keptOnce_.clear();
        linesOnce_.Clear();
        for (const FacePicture::Line& drawn : drawn_) {
            linesOnce_.Add(keptOnce_, drawn);
        }
    }
    picture.lines = keptOnce_;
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
    pixelsX_ = FacePixels(twipsPerPixelX);
    pixelsY_ = FacePixels(twipsPerPixelY);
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
    return ToSingle(static_cast<double>(TextPixels(text)) * pixelsX_.TwipsPerPixel());
}

Single RecordingCanvas::TextHeight(std::string_view) {
    return ToSingle(static_cast<double>(textHeight_) * pixelsY_.TwipsPerPixel());
}

}  // namespace ortelo
