// Turns text pixel maps into an .ico or a .cur file at build time, so the pictures stay editable as text.
//
//   pixmap_to_icon OUTPUT.ico PIXMAP...    one icon picture per pixel map, e.g. 32 x 32 and 16 x 16
//   pixmap_to_icon OUTPUT.cur PIXMAP...    cursor pictures; each pixel map names its hotspot

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "icon_file.h"
#include "pixmap.h"

namespace {

using namespace ortelo;

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

IconKind KindOf(const std::string& output) {
    if (EndsWith(output, ".ico"))
        return IconKind::Icon;
    if (EndsWith(output, ".cur"))
        return IconKind::Cursor;
    throw std::invalid_argument("the output must end in .ico or .cur");
}

Pixmap Load(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    return ReadPixmap(in, path);
}

void Save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        out.close();
        std::remove(path.c_str());  // a truncated file would look up to date to the next build
        throw std::runtime_error("cannot be written");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: pixmap_to_icon OUTPUT.ico|OUTPUT.cur PIXMAP...\n";
        return 2;
    }
    const std::string output = argv[1];
    try {
        const IconKind kind = KindOf(output);
        std::vector<Pixmap> pictures;
        for (int i = 2; i < argc; ++i)
            pictures.push_back(Load(argv[i]));
        // Everything is read and encoded before the output is opened, so a bad picture leaves no file behind.
        Save(output, EncodeIconFile(kind, pictures));
    } catch (const std::exception& e) {
        std::cerr << "pixmap_to_icon: " << output << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
