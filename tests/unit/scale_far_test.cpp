// The scale far from the vertex: a ruler whose visible part lies millions of twips along its axis, drawn
// exactly as the step-by-step walk from the vertex draws it.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "ruler/scale_walk.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    }
    return hash;
}

// Every drawing call since the last Clear, its kind, pen, coordinates (to the bit) and text, in one number.
std::uint64_t Digest(const std::vector<DrawCall>& calls) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const DrawCall& call : calls) {
        const int kind = call.kind;
        hash = Mix(hash, &kind, sizeof kind);
        hash = Mix(hash, &call.penWidth, sizeof call.penWidth);
        for (const Single value : {call.x1, call.y1, call.x2, call.y2}) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            hash = Mix(hash, &bits, sizeof bits);
        }
        hash = Mix(hash, call.text.data(), call.text.size());
    }
    return hash;
}

// The walk through every pass, asked for each limit in turn, from the nearest to the farthest.
TEST(ScaleFarTest, TheFirstPassReachingALimitIsTheOneTheWalkReaches) {
    const Single steps[] = {
        5.67f,         // centimetres at 1 %
        56.7f,         // centimetres at 10 %
        1.5f,          // half a unit in the last place between 2^23 and 2^24: ties, to the even neighbour
        0.75f,         // the same a binade lower
        3.0f,          // exactly representable all the way up
        1000.0f,       // twips at 100 %
        7.0000005f,    // just above a whole number
        0.0378f,       // millimetres at 1 %, minor step
        1.4400001e4f,  // inches at 100 %
    };
    const double limits[] = {0, 1, 999.5, 1e5, 8388607, 8388608, 8388608.75, 1.6777216e7, 3e7, 1e8, 1.3e8, 1e9, 1e30};
    for (const Single magnitude : steps) {
        for (const Single step : {magnitude, -magnitude}) {
            ScalePass walked{0, 0};
            bool stopped = false;
            for (const double farness : limits) {
                const double limit = step > 0 ? farness : -farness;
                while (!stopped && (step > 0 ? walked.x < limit : walked.x > limit)) {
                    const Single next = NextPass(walked.x, step);
                    stopped = next == walked.x;
                    if (!stopped) {
                        walked = {next, walked.k + 1};
                    }
                }
                const ScalePass found = FirstPassReaching(step, limit);
                EXPECT_EQ(found.x, walked.x) << "step " << step << ", limit " << limit;
                EXPECT_EQ(found.k, walked.k) << "step " << step << ", limit " << limit;
            }
        }
    }
}

TEST(ScaleFarTest, FarPassesAreDrawnWhereTheWalkFromTheVertexPutsThem) {
    // Recorded from the walk that steps through every pass from the vertex on.
    const struct {
        const char* what;
        int unit;
        const char* scale;
        Single length;
        Single angle;
        Single x;
        Single y;
        std::size_t calls;
        std::uint64_t digest;
    } cases[] = {
        {"a million centimetres left, 99,999,999 cm long, 1 %", 0, "1", 5.67e10f, 0, -5.67e8f, 8000, 7,
         0xea7fded8a28ebf2eull},
        {"the screen where Single steps are 8 twips", 0, "1", 1e9f, 0, -1e8f, 8000, 90748, 0x20b5c7cf89c29290ull},
        {"the screen where Single steps are 6 twips", 0, "1", 1e9f, 0, -3e7f, 8000, 121009, 0x71c2fc9722147dd4ull},
        {"turned nearly half round, far right", 0, "1", 1e9f, 170, 5e7f, 8000, 193984, 0x3809517cd8c798beull},
        {"at 30 degrees, far down and left", 1, "3", 1e9f, 30, -2e7f, 1.2e7f, 45304, 0x63b08cd071078f37ull},
        {"at 200 degrees in inches", 2, "7", 1e9f, 200, 4e7f, 1.5e7f, 8113, 0xb197dc437d1550f2ull},
        {"in twips at 2 %", 3, "2", 1e10f, 0, -9e7f, 8000, 45430, 0x419c8687d7ee5797ull},
        {"in pixels at 1 %", 4, "1", 1e10f, 0, -4e7f, 8000, 45409, 0x14658f68b63fcd7dull},
        {"in points at 13 %", 5, "13", 1e10f, 0, -6e7f, 8000, 4186, 0xf930ae813ecc7bb6ull},
        {"a negative scale, walking backwards", 0, "-1", -1e9f, 0, 6e7f, 8000, 181510, 0x4bd35855ad20a30eull},
        {"the far end just on the screen", 0, "1", 1.0000192e8f, 0, -1e8f, 8000, 12628, 0x2315e1a221b5a52cull},
        {"where the steps stop advancing", 0, "1", 1e10f, 0, -1.4e8f, 8000, 7, 0x51e10aedcc1c524eull},
    };
    for (const auto& c : cases) {
        StartedRuler r;
        r.dialog.Option1_Click(c.unit);
        // The state's scale as such: the field keeps its own between 1 and 999, but the drawing takes any.
        r.m.ScalePercent = ToLong(ParseLeadingNumber(c.scale));
        r.m.RulerLength = c.length;
        r.m.RulerAngle = c.angle;
        r.m.VertexX = c.x;
        r.m.VertexY = c.y;
        r.Layout();
        const std::vector<DrawCall>& calls = r.platform.canvas.calls;
        EXPECT_EQ(calls.size(), c.calls) << c.what;
        EXPECT_EQ(Digest(calls), c.digest) << c.what;
    }
}

}  // namespace
}  // namespace ortelo
