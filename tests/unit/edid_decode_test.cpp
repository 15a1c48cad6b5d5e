#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <string>

#include "made_edids.h"

namespace ortelo {
namespace {

// What edid-decode prints for an EDID in a file.
std::string Decoded(const Block& edid, const std::string& name) {
    const std::string path = testing::TempDir() + name + ".bin";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(edid.data()), static_cast<std::streamsize>(edid.size()));
    std::string text;
    FILE* pipe = popen((std::string(EDID_DECODE " '") + path + "' 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return text;
    }
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
        text.append(chunk, n);
    }
    pclose(pipe);
    std::remove(path.c_str());
    return text;
}

// The two numbers that the pattern's groups match, 0 by 0 where it does not.
PhysicalSize Found(const std::string& text, const std::regex& pattern) {
    std::smatch match;
    if (!std::regex_search(text, match, pattern)) {
        return {};
    }
    return {std::stoi(match[1]), std::stoi(match[2])};
}

// The sizes that the reader's rule picks from or rejects are those a decoder of its own reads in each block:
// the base block's maximum image size and its first detailed timing's.
TEST(EdidDecodeTest, TheMadeEdidsWriteTheSizesTheirTableGives) {
    const std::regex basic(R"(Maximum image size: (\d+) cm x (\d+) cm)");
    const std::regex detailed(R"(DTD 1: [^\n]*\((\d+) mm x (\d+) mm\))");
    int index = 0;
    for (const EdidFamily& f : EdidFamilies()) {
        const std::string text = Decoded(f.edid, "family" + std::to_string(index++));
        ASSERT_NE(text.find("Block 0, Base EDID:"), std::string::npos) << f.family << ":\n" << text;
        EXPECT_EQ(text.find("should be"), std::string::npos) << f.family << ": a checksum is wrong\n" << text;
        const PhysicalSize b = Found(text, basic);
        const PhysicalSize d = Found(text, detailed);
        EXPECT_EQ(b.widthMillimetres, f.basicCentimetres.widthMillimetres) << f.family;
        EXPECT_EQ(b.heightMillimetres, f.basicCentimetres.heightMillimetres) << f.family;
        EXPECT_EQ(d.widthMillimetres, f.detailedMillimetres.widthMillimetres) << f.family;
        EXPECT_EQ(d.heightMillimetres, f.detailedMillimetres.heightMillimetres) << f.family;
    }
}

}  // namespace
}  // namespace ortelo
