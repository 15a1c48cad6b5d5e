#pragma once
// The About box: the program's icon, title, file name and version, a rights notice and a contact address.

#include <array>
#include <string>

#include "core/forms.h"
#include "core/session.h"

namespace ortelo {

enum AboutControlId : int {
    kAboutPicture1 = 2000,
    kAboutLabel1,
    kAboutLabel2,
    kAboutLabel3,
    kAboutLabel4,
    kAboutText1,
    kAboutLine1,
    kAboutCommand1,
};

struct AboutControlLayout {
    ControlKind kind;
    int id;
    Long left;
    Long top;
    Long width;
    Long height;
};

constexpr const char* kForm7OkCaption = "ОК";
constexpr Long kForm7Width = 4695;
constexpr Long kForm7Height = 2760;
constexpr std::array<AboutControlLayout, 8> kForm7Layout = {{
    {ControlKind::Picture, kAboutPicture1, 300, 300, 540, 540},
    {ControlKind::Label, kAboutLabel1, 1200, 300, 2910, 540},
    {ControlKind::Label, kAboutLabel4, 1200, 900, 2895, 195},
    {ControlKind::Label, kAboutLabel3, 1200, 1200, 2895, 195},
    {ControlKind::Label, kAboutLabel2, 1200, 1500, 555, 255},
    {ControlKind::TextBox, kAboutText1, 1800, 1500, 2295, 285},  // selectable, not editable
    {ControlKind::Line, kAboutLine1, 120, 1920, 4440, 30},       // the etched separator from 120 to 4560
    {ControlKind::Button, kAboutCommand1, 1200, 2160, 2355, 435},
}};

class Form7 {
  public:
    explicit Form7(Session& session);

    void Form_Load();
    void Form_Activate();
    void Command1_Click();

    WindowState window;
    std::string caption;
    Label Label1;  // the title
    Label Label2;
    Label Label3;   // the rights notice
    Label Label4;   // file name and version
    TextBox Text1;  // the contact address: selectable, not editable

  private:
    Session& session_;
};

}  // namespace ortelo
