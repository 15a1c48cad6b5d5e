#include "dialog/form2.h"

#include <string>

#include "core/angle.h"
#include "core/units.h"
#include "dialog/form2_layout.h"
#include "dialog/number_input.h"

namespace ortelo {

namespace {

const char* CaptionOf(int id) {
    for (const ControlLayout& control : kForm2Layout) {
        if (control.id == id) {
            return control.caption;
        }
    }
    return "";
}

}  // namespace

Form2::Form2(Session& session, RulerOperations& ruler) : session_(session), ruler_(ruler) {
    window.width = kForm2Width;
    window.height = kForm2Height;
    for (int i = 0; i < kText1Count; ++i) {
        Text1[i].OnChange([this, i] { Text1_Change(i); });
        Label1[i].caption = CaptionOf(kLabel1 + i);
        Label2[i].caption = CaptionOf(kLabel2 + i);
    }
    Text1[1].enabled = false;  // the width is shown, not edited
    Text2.OnChange([this] { Text2_Change(); });
    for (int i = 0; i < kOption1Count; ++i) {
        Option1[i].caption = CaptionOf(kOption1 + i);
    }
    Option1[0].value = true;
    for (int i = 0; i < kOption2Count; ++i) {
        Option2[i].caption = CaptionOf(kOption2 + i);
    }
    Option2[0].value = true;
    BuildMenus();
}

void Form2::Form_Load() {
    Platform& platform = session_.platform;
    platform.SetTopmost(FormId::Dialog);
    Text2.SetText("100");
    // The factors along the axis come from the unit chosen here, before anything reads them.
    Option1_Click(0);
    // By the window the user sees, frame and title bar included.
    const FrameExtent frame = platform.FrameOf(FormId::Dialog);
    const double outerWidth = static_cast<double>(window.width) + frame.width;
    const double outerHeight = static_cast<double>(window.height) + frame.height;
    window.top = ToSingle(platform.ScreenHeight() - outerHeight * 1.2);
    window.left = ToSingle(platform.ScreenWidth() - outerWidth * 1.1);
}

void Form2::Form_Unload() {
    session_.platform.TrayDelete();
    const std::vector<FormId> open = session_.Forms();
    for (auto form = open.rbegin(); form != open.rend(); ++form) {
        session_.Unload(*form);
    }
}

void Form2::Text1_Change(int index) {
    Module1& m = session_.m;
    TextBox& field = Text1[index];
    // A number too large for a Single (39 nines, a digit typed behind a shown exponent) becomes the largest
    // Single of its sign: an infinity would turn the next layout's sine and cosine into NaN for good.
    const double reading = ParseLeadingNumber(field.Text());
    switch (index) {
        case 0:
            m.RulerLength = SaturatedSingle(reading / m.UnitsPerTwipAlong);
            break;
        case 1:
            m.RulerWidth = SaturatedSingle(reading / m.UnitsPerTwipAlong);
            break;
        case 2:
            m.VertexX = SaturatedSingle(reading / m.UnitsPerTwipX);
            break;
        case 3:
            m.VertexY = SaturatedSingle(reading / m.UnitsPerTwipY);
            break;
        default:
            m.RulerAngle = ReducedAngle(SaturatedSingle(reading));
            break;
    }
    // A decimal comma, from the regional number text or pasted, becomes a point; the rerun of this handler
    // then stores the whole value, which the reading above cut at the comma.
    std::string pointed = field.Text();
    for (char& ch : pointed) {
        if (ch == ',') {
            ch = '.';
        }
    }
    field.SetText(pointed);
}

void Form2::Text2_Change() {
    Module1& m = session_.m;
    // A scale is a whole percent the field can show: one that rounds below 1 (nothing typed, ".5" or "-5"
    // pasted) is 1, one beyond three digits ("1E9" pasted) is 999. A scale of 0 % would draw no tick at all.
    const Long read = ToLong(ParseLeadingNumber(Text2.Text()));
    if (read < 1) {
        Text2.SetText("1");
    } else if (read > kMostScalePercent) {
        Text2.SetText(std::to_string(kMostScalePercent));
    }
    m.ScalePercent = ToLong(ParseLeadingNumber(Text2.Text()));
    if (followingTrueSize_) {
        return;  // the focus stays where the user has it
    }
    trueSizeWanted_ = false;  // a typed scale is the user's own
    MnuFile.items[kMnuFileTrueSize].checked = false;
    if (window.visible) {
        session_.platform.SetFocus(FormId::Dialog, kText2);
    }
}

void Form2::Text1_KeyPress(int index, Integer& keyAscii) {
    // The length, width and angle are never negative; the vertex may lie left of or above the screen.
    const bool forbidMinus = index == 0 || index == 1 || index == 4;
    if (index >= 0 && index <= 4) {
        FilterNumberKey(keyAscii, forbidMinus ? kTrue : kFalse);
    }
}

void Form2::Text1_Validate(int index, bool& cancel) {
    cancel = BadNumberFormat(session_.platform, session_.m.AppTitle, Text1[static_cast<std::size_t>(index)].Text());
}

void Form2::Text2_KeyPress(Integer& keyAscii) {
    FilterDigitKey(keyAscii);
}

void Form2::SelectOption1(int index) {
    if (SelectOption(Option1, index)) {
        Option1_Click(index);
    }
}

void Form2::SelectOption2(int index) {
    if (SelectOption(Option2, index)) {
        Option2_Click(index);
    }
}

void Form2::Option2_Click(int index) {
    if (index == 0) {
        MnuFileMove_Click();
    } else {
        MnuFileRotate_Click();
    }
}

void Form2::Option1_Click(int index) {
    Platform& platform = session_.platform;
    SelectUnitFactors(session_.m, index, platform.TwipsPerPixelX(), platform.TwipsPerPixelY());
    for (int n = 0; n < 4; ++n) {
        Label2[n].caption = Option1[index].caption;
    }
    ruler_.MeTextUpdate();
    ruler_.MePaint1();
    ruler_.Repaint();
}

void Form2::Command2_Click() {
    Module1& m = session_.m;
    ruler_.MeProverka();
    ruler_.SaveNew();
    // The layout draws the face of the state it leaves, and what it does after that (the marks) is not on the
    // face: a second drawing would record the same face again, which at a small scale is most of the event.
    ruler_.MeRotate1(m.RulerLength, m.RulerWidth, m.RulerAngle, m.VertexX, m.VertexY);
    ruler_.Repaint();
}

void Form2::Command1_Click() {
    Command2_Click();
    window.visible = false;
    ruler_.TakeActivation();
}

}  // namespace ortelo
