#pragma once
// The parameters dialog: the ruler's length, width, vertex and angle in the current unit, the unit, the
// display scale and the drag mode. It also holds the two popup menus and their commands.

#include <array>

#include "core/forms.h"
#include "core/ruler_operations.h"
#include "core/session.h"
#include "core/units.h"

namespace ortelo {

// The items of the ruler's menu and of the tray menu, in their order.
enum MnuFileItem {
    kMnuFileClear,
    kMnuFile6,
    kMnuFileNew,
    kMnuFile3,
    kMnuFileMove,
    kMnuFileRotate,
    kMnuFile2,
    kMnuFileTrueSize,
    kMnuFilePar,
    kMnuFile5,
    kMnuFileAbout,
    kMnuFile11,
    kMnuFileTray,
    kMnuFile1,
    kMnuFileExit,
};
enum MnuTrayItem { kMnuTrayPar, kMnuTray2, kMnuTrayShow, kMnuTrayHide, kMnuTray1, kMnuTrayExit };

// The dialog's control arrays: a field with its name and its unit for each of the length, the width, the
// vertex's X and Y and the angle; an option for each unit; one for each drag mode.
constexpr int kText1Count = 5;
constexpr int kOption1Count = kUnitCount;
constexpr int kOption2Count = 2;

class Form2 {
  public:
    Form2(Session& session, RulerOperations& ruler);

    // Events.
    void Form_Load();
    void Form_Unload();
    void Text1_Change(int index);
    void Text1_KeyPress(int index, Integer& keyAscii);
    // Runs when the focus is about to leave the field; cancel keeps it there.
    void Text1_Validate(int index, bool& cancel);
    void Text2_Change();
    void Text2_KeyPress(Integer& keyAscii);
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Command2_Click();  // Apply
    void Command1_Click();  // OK

    // Selects an option as the user's click does: a click is raised only when the selection changes.
    void SelectOption1(int index);
    void SelectOption2(int index);

    // Commands of the menus, called directly from elsewhere too.
    void MnuFileClear_Click();
    void MnuFileNew_Click();
    void MnuFileMove_Click();
    void MnuFileRotate_Click();
    void MnuFileTrueSize_Click();
    void MnuFilePar_Click();
    void MnuFileAbout_Click();
    void MnuFileTray_Click();  // Hide
    void MnuFileExit_Click();
    void MnuTrayPar_Click();
    void MnuTrayShow_Click();

    // The monitors the ruler covers now, kept by the ruler.
    void TrueSizeScreens(const VirtualScreen& screens);
    // The true-size item is enabled while the monitor under the vertex reports its physical size. While the
    // user wants the true size, a vertex moved onto another such monitor writes its scale into the scale field;
    // the caller draws with it.
    void TrueSizeFollow();

    WindowState window;
    std::array<TextBox, kText1Count> Text1;
    TextBox Text2;
    std::array<Label, kText1Count> Label1;
    std::array<Label, kText1Count> Label2;
    std::array<OptionButton, kOption1Count> Option1;
    std::array<OptionButton, kOption2Count> Option2;
    Menu MnuFile;
    Menu MnuTray;

  private:
    void BuildMenus();
    void SetMode(bool rotate);

    Session& session_;
    RulerOperations& ruler_;
    bool shownBefore_ = false;
    const VirtualScreen* screens_ = nullptr;
    int trueSizeMonitor_ = -1;        // the monitor under the vertex when the item was last set
    bool trueSizeWanted_ = false;     // checked by the user, neither unchecked nor overridden by a typed scale since
    bool followingTrueSize_ = false;  // the scale field is being written for the true size, not typed
};

}  // namespace ortelo
