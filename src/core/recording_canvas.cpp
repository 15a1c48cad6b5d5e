#include "core/recording_canvas.h"

#include <algorithm>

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
