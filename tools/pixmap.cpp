/*
 * Reads a picture from text: header lines give a legend and perhaps a hotspot, and after the
 * "pixels" line each character of a row is looked up in that legend. Reader goes through the
 * stream once and gathers the result in its fields, so the legend must be complete before the rows
 * begin. Format errors leave through Fail, which puts the name and line number in front.
 */
#include "pixmap.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace ortelo {
namespace {

// An icon directory stores each side in one byte, 0 meaning 256.
constexpr int kMaxSide = 256;

// Knows nothing of line numbers, so an unknown name throws invalid_argument, which LegendEntry
// catches and passes to Fail.
int ColourIndex(const std::string& name) {
    if (name == "transparent")
        return kTransparent;
    for (std::size_t i = 0; i < kPalette.size(); ++i) {
        if (kPalette[i].name == name)
            return static_cast<int>(i);
    }
    throw std::invalid_argument("unknown colour \"" + name + "\"");
}

class Reader {
  public:
    explicit Reader(const std::string& name) : name_(name) {}

    Pixmap Read(std::istream& in) {
        std::string line;
        bool inPixels = false;
        while (std::getline(in, line)) {
            ++lineNumber_;
            // getline leaves the carriage return of a Windows line ending, which would otherwise
            // count as a pixel.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // There is no way back to the header, so a row that starts with '#' is pixels and not
            // a comment.
            if (inPixels)
                AddRow(line);
            else
                inPixels = HeaderLine(line);
        }
        if (!inPixels)
            Fail("no \"pixels\" line");
        if (pixmap_.height == 0)
            Fail("no pixel rows");
        // Can only be tested now, since the size is unknown until the last row is in.
        if (pixmap_.hotspot && (pixmap_.hotspot->x >= pixmap_.width || pixmap_.hotspot->y >= pixmap_.height))
            Fail("hotspot lies outside the picture");
        return pixmap_;
    }

  private:
    // Returns true on the line that starts the pixel rows.
    bool HeaderLine(const std::string& line) {
        std::istringstream words(line);
        std::string keyword;
        // A blank line yields no word, so the first character is looked at only when there is one.
        if (!(words >> keyword) || keyword[0] == '#')
            return false;
        if (keyword == "pixels") {
            ExpectEnd(words);
            return true;
        }
        if (keyword == "colour")
            LegendEntry(words);
        else if (keyword == "hotspot")
            Hotspot(words);
        else
            Fail("unknown keyword \"" + keyword + "\"");
        return false;
    }

    void LegendEntry(std::istringstream& words) {
        std::string symbol, colour;
        // Extraction skips white space, so a blank can never be a legend character.
        if (!(words >> symbol >> colour) || symbol.size() != 1)
            Fail("expected: colour <character> <name>");
        ExpectEnd(words);
        if (legend_.count(symbol[0]))
            Fail("character '" + symbol + "' is already in the legend");
        try {
            legend_[symbol[0]] = ColourIndex(colour);
        } catch (const std::invalid_argument& e) {
            Fail(e.what());
        }
    }

    void Hotspot(std::istringstream& words) {
        Point p{};
        // A second hotspot line is refused here too, with the same message.
        if (pixmap_.hotspot || !(words >> p.x >> p.y) || p.x < 0 || p.y < 0)
            Fail("expected one line: hotspot <x> <y>");
        ExpectEnd(words);
        pixmap_.hotspot = p;
    }

    void AddRow(const std::string& row) {
        // Empty lines among or after the rows are skipped and do not add to the height.
        if (row.empty())
            return;
        if (pixmap_.height == 0)
            pixmap_.width = static_cast<int>(row.size());
        if (static_cast<int>(row.size()) != pixmap_.width)
            Fail("row is " + std::to_string(row.size()) + " wide, the first was " + std::to_string(pixmap_.width));
        // The height is tested before this row is counted, so row 256 is accepted and row 257
        // fails.
        if (pixmap_.width > kMaxSide || pixmap_.height == kMaxSide)
            Fail("a picture is at most " + std::to_string(kMaxSide) + " pixels on each side");
        for (char c : row) {
            auto entry = legend_.find(c);
            if (entry == legend_.end())
                Fail(std::string("character '") + c + "' is not in the legend");
            pixmap_.pixels.push_back(entry->second);
        }
        ++pixmap_.height;
    }

    void ExpectEnd(std::istringstream& words) {
        std::string extra;
        if (words >> extra)
            Fail("unexpected \"" + extra + "\"");
    }

    // Since it never returns, callers go on without an else: AddRow may use the legend entry right
    // after its check. An error found at the end carries the number of the last line read, or 0
    // for empty text.
    [[noreturn]] void Fail(const std::string& message) const {
        throw std::runtime_error(name_ + ":" + std::to_string(lineNumber_) + ": " + message);
    }

    std::string name_;
    int lineNumber_ = 0;
    std::map<char, int> legend_;
    Pixmap pixmap_;
};

}  // namespace

Pixmap ReadPixmap(std::istream& in, const std::string& name) {
    return Reader(name).Read(in);
}

}  // namespace ortelo
