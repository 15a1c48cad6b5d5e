#pragma once
// The parameters dialog: the ruler's length, width, vertex and angle in the current unit, the unit, the
// display scale and the drag mode.

#include <array>

#include "platform/forms.h"

namespace ortelo {

class Program;

class Form2 {
public:
    explicit Form2(Program& program);

    // Events.
    void Form_Load();
    void Form_Unload();
    void Text1_Change(int index);
    void Text2_Change();
    void Option1_Click(int index);
    void Command2_Click();  // Apply
    void Command1_Click();  // OK

    WindowState window;
    std::array<TextBox, 5> Text1;
    TextBox Text2;
    std::array<Label, 5> Label1;
    std::array<Label, 5> Label2;
    std::array<OptionButton, 6> Option1;
    std::array<OptionButton, 2> Option2;

private:
    Program& program_;
};

}  // namespace ortelo
