/*
 * Replays a session of the program on the fake platform from text steps. The constructor prepares
 * the platform and starts the program; Run then turns one step into a call of the form handler it
 * stands for, text steps and "apply" on form2, pointer and key steps on form3. State carries over
 * from step to step, so they must be run in the order of the input they copy.
 */
#include "tests/e2e-qt/probe/replay.h"

#include <QApplication>

#include <sstream>

namespace ortelo::probe {

ProbePlatform::ProbePlatform(FakeScreen screen) : FakePlatform(screen) {
    face.SetScale(screen.twipsPerPixelX, screen.twipsPerPixelY, qt::LabelFont(QApplication::font().family()));
}

Replay::Replay(int screenWidth, int screenHeight, Single twipsPerPixel, std::string commandLine)
    : platform(FakeScreen{screenWidth, screenHeight, twipsPerPixel, twipsPerPixel}), program(platform) {
    // Must precede Start, so that the command line is in place when the program starts.
    platform.commandLine = std::move(commandLine);
    program.Start();
}

bool Replay::Run(const std::string& step) {
    std::istringstream in(step);
    std::string kind;
    std::getline(in, kind, ':');
    if (kind == "apply") {
        program.form2.Command2_Click();
        return true;
    }
    if (kind == "scale") {
        std::string text;
        std::getline(in, text);
        program.form2.Text2.SetText(text);
        return true;
    }
    if (kind == "field") {
        std::string index;
        std::string text;
        std::getline(in, index, ':');
        // Reads to the end of the step, so colons in the text survive: "field:2:1:5" writes "1:5"
        // into Text1[2].
        std::getline(in, text);
        if (index.size() != 1 || index[0] < '0' || index[0] > '4') {
            return false;
        }
        program.form2.Text1[static_cast<std::size_t>(index[0] - '0')].SetText(text);
        return true;
    }
    std::vector<double> values;
    std::string field;
    while (std::getline(in, field, ':')) {
        try {
            values.push_back(std::stod(field));
        } catch (const std::exception&) {
            return false;
        }
    }
    // 100 pixels at 15 twips per pixel become 1500 twips. The horizontal scale serves y as well,
    // since the constructor gives both axes the same one.
    const auto twips = [this](double pixels) { return ToSingle(pixels * platform.screen.twipsPerPixelX); };
    const auto integer = [](double value) { return static_cast<Integer>(value); };
    Form3& ruler = program.form3;
    if (values.size() == 4 && (kind == "down" || kind == "move" || kind == "up")) {
        const Integer button = integer(values[0]);
        const Integer shift = integer(values[1]);
        const Single x = twips(values[2]);
        const Single y = twips(values[3]);
        if (kind == "down") {
            ruler.PointerDown(button, shift, x, y);
        } else if (kind == "move") {
            ruler.PointerMove(button, shift, x, y);
        } else {
            ruler.PointerUp(button, shift, x, y);
        }
        return true;
    }
    if (kind == "dbl" && values.size() == 2) {
        ruler.PointerDoubleClick(twips(values[0]), twips(values[1]));
        return true;
    }
    if ((kind == "key" || kind == "keydown") && values.size() == 2) {
        // No return here: "key" must go on to the release below, while "keydown" skips it and ends
        // at its own return.
        ruler.Form_KeyDown(integer(values[0]), integer(values[1]));
    }
    if ((kind == "key" || kind == "keyup") && values.size() == 2) {
        ruler.Form_KeyUp(integer(values[0]), integer(values[1]));
        return true;
    }
    if (kind == "keydown" && values.size() == 2) {
        return true;
    }
    return false;
}

}  // namespace ortelo::probe
