#pragma once
// A canvas that keeps the face as a list of drawing calls in twips, for a backend to replay onto its own back
// buffer at paint time. The backends give the text metrics; the record is the same for all of them.

#include <string_view>
#include <vector>

#include "core/platform.h"

namespace ortelo {

class RecordingCanvas : public Canvas {
  public:
    struct Call {
        enum Kind : unsigned char { PenWidth, Line, Print } kind;
        unsigned char textLength;
        int pen;
        Single x1, y1, x2, y2;
        char text[24];
    };

    void Clear() override;
    void SetPenWidth(int pixels) override;
    void Line(Single x1, Single y1, Single x2, Single y2) override;
    void Print(Single x, Single y, std::string_view text) override;

  protected:
    RecordingCanvas();

    const std::vector<Call>& Calls() const { return calls_; }

  private:
    std::vector<Call> calls_;
};

}  // namespace ortelo
