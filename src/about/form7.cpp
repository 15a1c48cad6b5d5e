/*
 * Works out the About window's place and texts at load time from the platform and the session. The
 * constructor sets the size first, because Form_Load centres by it.
 */
#include "about/form7.h"

namespace ortelo {

Form7::Form7(Session& session) : session_(session) {
    window.width = kForm7Width;
    window.height = kForm7Height;
}

void Form7::Form_Load() {
    Platform& platform = session_.platform;
    const std::string& title = session_.m.AppTitle;
    // Centred by the window the user sees, frame and title bar included.
    const FrameExtent frame = platform.FrameOf(FormId::About);
    // A 1080-pixel screen at 15 twips a pixel is 16200 high, so without a frame the top is (16200
    // - 2760) / 2 = 6720.
    window.top = ToSingle((platform.ScreenHeight() - (static_cast<double>(window.height) + frame.height)) / 2);
    window.left = ToSingle((platform.ScreenWidth() - (static_cast<double>(window.width) + frame.width)) / 2);
    caption = "О Программе \"" + title + "\"";
    Label1.caption = title;
    const Platform::Version version = platform.AppVersion();
    Label4.caption = platform.UpperCase(platform.ExeName()) + ".EXE  Версия " + std::to_string(version.major) + "." +
                     std::to_string(version.minor) + "." + std::to_string(version.revision);
    Label3.caption = "© 2026 Разработчики Ортело";
    Label2.caption = "E-mail:";
    Text1.SetText("ortelo@example.org");
}

void Form7::Form_Activate() {
    session_.platform.SetTopmost(FormId::About);
}

void Form7::Command1_Click() {
    // Once unloaded, the form runs Form_Load again at its next Load.
    session_.Unload(FormId::About);
}

}  // namespace ortelo
