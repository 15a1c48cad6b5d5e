#include "face_check.h"

#include <cmath>
#include <ostream>
#include <vector>

namespace e2e {
namespace {

constexpr int kDarkBelow = 128;
constexpr float kMajorTick = 240;
constexpr float kHalfTick = 160;
constexpr float kMinorTick = 80;
constexpr double kLabelReach = 120;  // twips around a label's centre that its digits reach into

struct Tick {
    double position;  // twips from the vertex along the axis
    float length;     // twips into the ruler
};

// The scale as it stands after start: minor divisions of 1 mm, a major one every 10, all positions Singles.
std::vector<Tick> StartTicks(float rulerLength) {
    const float unitsPerTwip = static_cast<float>(1.0 / 567);
    const float division = static_cast<float>((1 / static_cast<double>(unitsPerTwip)) / 10);
    const float minor = static_cast<float>(static_cast<double>(division) * 100 / 100);
    const float major = static_cast<float>(static_cast<double>(minor) * 10);
    std::vector<Tick> ticks;
    for (float x = 0; x <= rulerLength; x = static_cast<float>(static_cast<double>(x) + major)) {
        ticks.push_back({x, kMajorTick});
        for (int j = 1; j <= 9; ++j) {
            const float t = static_cast<float>(static_cast<double>(minor) * j + x);
            if (t <= rulerLength) {
                ticks.push_back({t, j == 5 ? kHalfTick : kMinorTick});
            }
        }
    }
    return ticks;
}

// Screen places in twips along and across the ruler, measured from an edge's corner.
class Frame {
  public:
    Frame(const Placement& placement, Point origin, double inward)
        : tpp_(placement.twipsPerPixel), originX_(origin.x), originY_(origin.y), inward_(inward) {
        const double radians = AngleRadians(placement.angle);
        c_ = static_cast<float>(std::cos(radians));
        s_ = static_cast<float>(std::sin(radians));
    }

    bool Dark(const GrayImage& image, double along, double across) const {
        const double x = originX_ + c_ * along + inward_ * s_ * across;
        const double y = originY_ - s_ * along + inward_ * c_ * across;
        return image.At(static_cast<int>(std::lround(x / tpp_)), static_cast<int>(std::lround(y / tpp_))) < kDarkBelow;
    }

    double Step() const { return tpp_ / 2; }
    double Pixels(double twips) const { return twips / tpp_; }

  private:
    double tpp_, originX_, originY_, inward_, c_ = 0, s_ = 0;
};

// Centres of the dark runs met along the edge at a given depth, in twips from the corner, up to a given length.
std::vector<double> DarkRuns(const GrayImage& image, const Frame& frame, double length, double depth) {
    std::vector<double> centres;
    double runStart = 0;
    bool inRun = false;
    const int last = static_cast<int>(length / frame.Step());
    // One step past the last sample, so that a run reaching the end is closed too.
    for (int i = 0; i <= last + 1; ++i) {
        const double u = i * frame.Step();
        const bool dark = i <= last && frame.Dark(image, u, depth);
        if (dark && !inRun) {
            runStart = u;
        } else if (!dark && inRun) {
            centres.push_back((runStart + u - frame.Step()) / 2);
        }
        inRun = dark;
    }
    return centres;
}

bool CheckTickRow(const GrayImage& image,
                  const Frame& frame,
                  const char* edge,
                  const Placement& placement,
                  const std::vector<Tick>& ticks,
                  double depth,
                  std::ostream& out) {
    // The shape ends just before the far corner's pixel column, where the outline may or may not show.
    const double seen = placement.length - 2 * placement.twipsPerPixel;
    std::vector<double> expected;
    for (const Tick& tick : ticks) {
        if (tick.length > depth && tick.position <= seen) {
            expected.push_back(tick.position);
        }
    }
    const std::vector<double> found = DarkRuns(image, frame, seen, depth);
    bool same = found.size() == expected.size();
    for (std::size_t i = 0; same && i < found.size(); ++i) {
        same = std::abs(frame.Pixels(found[i] - expected[i])) <= 1.5;
    }
    out << (same ? "ok   " : "FAIL ") << edge << " edge, " << depth << " twips in: " << found.size() << " ticks found, "
        << expected.size() << " expected";
    if (!same) {
        out << "\n     found at px from the corner:";
        for (double f : found) {
            out << ' ' << frame.Pixels(f);
        }
        out << "\n     expected at:";
        for (double e : expected) {
            out << ' ' << frame.Pixels(e);
        }
    }
    out << '\n';
    return same;
}

bool AnyDark(const GrayImage& image, const Frame& frame, double along, double across) {
    for (double a = -kLabelReach; a <= kLabelReach; a += frame.Step()) {
        for (double b = -kLabelReach; b <= kLabelReach; b += frame.Step()) {
            if (frame.Dark(image, along + a, across + b)) {
                return true;
            }
        }
    }
    return false;
}

// Digits at every major tick strictly inside the ruler (the outline crosses the two at its ends), and plain
// face midway between neighbouring labels.
bool CheckLabels(const GrayImage& image,
                 const Frame& frame,
                 const Placement& placement,
                 const std::vector<Tick>& ticks,
                 std::ostream& out) {
    std::vector<double> majors;
    for (const Tick& tick : ticks) {
        if (tick.length == kMajorTick) {
            majors.push_back(tick.position);
        }
    }
    const double middle = placement.width / 2;
    int inked = 0;
    int blotted = 0;
    for (std::size_t k = 0; k + 1 < majors.size(); ++k) {
        inked += k > 0 && AnyDark(image, frame, majors[k], middle);
        blotted += AnyDark(image, frame, (majors[k] + majors[k + 1]) / 2, middle);
    }
    const int inner = static_cast<int>(majors.size()) - 2;
    const int gaps = static_cast<int>(majors.size()) - 1;
    const bool good = inked == inner && blotted == 0;
    out << (good ? "ok   " : "FAIL ") << "labels: ink at " << inked << " of " << inner << " inner major ticks, ink in "
        << blotted << " of " << gaps << " gaps between them\n";
    return good;
}

// Just beyond both long edges the bare screen must show, not the window's face.
bool CheckNothingOutside(const GrayImage& image, const Frame& frame, const Placement& placement, std::ostream& out) {
    int light = 0;
    const double beyond = 4 * placement.twipsPerPixel;
    for (double u = 0; u <= placement.length; u += frame.Step()) {
        light += !frame.Dark(image, u, -beyond) + !frame.Dark(image, u, placement.width + beyond);
    }
    out << (light == 0 ? "ok   " : "FAIL ") << "outside the shape: " << light
        << " light samples 4 px beyond the long edges\n";
    return light == 0;
}

}  // namespace

bool CheckStartFace(const GrayImage& image, const Placement& placement, std::ostream& out) {
    const std::array<Point, 4> corners = CornerTwips(placement);
    const Frame top(placement, corners[0], 1);
    const Frame bottom(placement, corners[3], -1);
    const std::vector<Tick> ticks = StartTicks(placement.length);
    bool good = true;
    // Depths that fall between the tick lengths: every tick, the major and half ticks, the major ones only.
    for (double depth : {40.0, 120.0, 200.0}) {
        good &= CheckTickRow(image, top, "top", placement, ticks, depth, out);
        good &= CheckTickRow(image, bottom, "bottom", placement, ticks, depth, out);
    }
    good &= CheckLabels(image, top, placement, ticks, out);
    good &= CheckNothingOutside(image, top, placement, out);
    return good;
}

}  // namespace e2e
