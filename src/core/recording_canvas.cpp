#include "core/recording_canvas.h"

#include <algorithm>

namespace ortelo {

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

}  // namespace ortelo
