// A window taken to another DPI, as the system takes it when it moves to another monitor: the dialog and the
// About box rebuild their fonts and lay out their designs anew, the ruler takes the new pixel size. Wine never
// sends the message, so the tests send it as the system would.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>

#include "app/program.h"
#include "backends/win32/handles.h"
#include "backends/win32/win32_platform.h"
#include "backends/win32/window_support.h"
#include "dialog/form2_layout.h"
#include "layout_check.h"
#include "our_window.h"

namespace ortelo::win32 {
namespace {

constexpr UINT kNewDpi = 144;

// The program as its entry point starts it, with its windows made and the ruler shown.
struct StartedProgram {
    StartedProgram() : platform(GetModuleHandleW(nullptr)), program(platform) {
        attached = platform.Attach(program);
        if (attached) {
            platform.Dispatch([this] { program.Start(); });
        }
    }

    Win32Platform platform;
    Program program;
    bool attached = false;
};

// What the system tells a window whose monitor takes another DPI: the DPI, and where the window should go.
void SendDpiChanged(HWND window, UINT dpi, RECT suggested) {
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

// The width of the control's caption in the font the control shows it in.
int CaptionWidth(HWND control) {
    wchar_t caption[64] = {};
    const int length = GetWindowTextW(control, caption, 64);
    const WindowDc dc(control);
    const Selection font(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc.get(), caption, length, &size);
    return size.cx;
}

LONG FontHeightOf(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

TEST(DpiChangeTest, TheDialogTakesFontsAndLayoutForTheNewDpiWhereTheSystemSuggests) {
    StartedProgram p;
    ASSERT_TRUE(p.attached);
    HWND dialog = OurWindow(kDialogClass);
    ASSERT_NE(dialog, nullptr);
    SendDpiChanged(dialog, kNewDpi, {100, 50, 900, 700});
    EXPECT_TRUE(e2e::DialogLaidOutAt(dialog, kNewDpi, std::cout));
    RECT outer{};
    GetWindowRect(dialog, &outer);
    EXPECT_EQ(outer.left, 100);
    EXPECT_EQ(outer.top, 50);
    EXPECT_EQ(FontHeightOf(GetDlgItem(dialog, kText1)), -MulDiv(800, kNewDpi, 7200)) << "8 points";
    EXPECT_EQ(FontHeightOf(GetDlgItem(dialog, kCommand2)), -MulDiv(825, kNewDpi, 7200)) << "8.25 points";
    for (const ControlLayout& control : kForm2Layout) {
        if (control.kind == ControlKind::Label) {
            HWND label = GetDlgItem(dialog, control.id);
            RECT place{};
            GetWindowRect(label, &place);
            EXPECT_EQ(FontHeightOf(label), -MulDiv(800, kNewDpi, 7200)) << control.caption;
            EXPECT_EQ(place.right - place.left, CaptionWidth(label)) << control.caption << ": as wide as its caption";
        }
    }
}

TEST(DpiChangeTest, TheAboutBoxTakesFontsAndLayoutForTheNewDpi) {
    StartedProgram p;
    ASSERT_TRUE(p.attached);
    p.platform.Dispatch([&p] { p.program.Load(FormId::About); });
    HWND about = OurWindow(kAboutClass);
    ASSERT_NE(about, nullptr);
    SendDpiChanged(about, kNewDpi, {200, 120, 900, 700});
    EXPECT_TRUE(e2e::AboutLaidOutAt(about, kNewDpi, std::cout));
    EXPECT_EQ(FontHeightOf(GetDlgItem(about, kAboutLabel1)), -MulDiv(975, kNewDpi, 7200)) << "the title's 9.75 points";
    EXPECT_EQ(FontHeightOf(GetDlgItem(about, kAboutCommand1)), -MulDiv(825, kNewDpi, 7200));
    p.platform.Dispatch([&p] { p.program.Unload(FormId::About); });
    EXPECT_EQ(OurWindow(kAboutClass), nullptr);
}

TEST(DpiChangeTest, TheRulerTakesTheNewPixelSizeItsShapeAndItsLabelFont) {
    StartedProgram p;
    ASSERT_TRUE(p.attached);
    HWND ruler = OurWindow(kRulerClass);
    ASSERT_NE(ruler, nullptr);
    const Single labelHeightBefore = p.platform.RulerCanvas().TextHeight("0") / p.platform.TwipsPerPixelY();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    SendDpiChanged(ruler, kNewDpi, {0, 0, screenWidth, screenHeight});

    EXPECT_EQ(p.platform.TwipsPerPixelX(), 10);
    EXPECT_EQ(p.program.form3.window.width, screenWidth * 10.0f);
    POINT corners[4];
    RECT box{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    for (int i = 0; i < 4; ++i) {
        const PointL& twips = p.program.form3.CornerTw[i];
        corners[i] = {ToLong(twips.x / 10.0), ToLong(twips.y / 10.0)};
        box = {std::min(box.left, corners[i].x), std::min(box.top, corners[i].y), std::max(box.right, corners[i].x),
               std::max(box.bottom, corners[i].y)};
    }
    RECT outer{};
    GetWindowRect(ruler, &outer);
    // The corners' box with the 2-pixel outline's reach on every side, in the new pixels.
    EXPECT_EQ(outer.left, box.left - 2) << "the window is the ruler's box";
    EXPECT_EQ(outer.top, box.top - 2);
    EXPECT_EQ(outer.right, box.right + 3);
    EXPECT_EQ(outer.bottom, box.bottom + 3);
    const Region expected(CreatePolygonRgn(corners, 4, ALTERNATE));
    const Region shape(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(ruler, shape.get()), ERROR);
    OffsetRgn(shape.get(), outer.left, outer.top);  // the region counts from the window's corner
    EXPECT_TRUE(EqualRgn(expected.get(), shape.get())) << "the shape is cut in the new pixels";
    const Single labelHeightAfter = p.platform.RulerCanvas().TextHeight("0") / p.platform.TwipsPerPixelY();
    EXPECT_GE(labelHeightAfter, 1.4f * labelHeightBefore) << "the labels' font is made for the new DPI";
}

}  // namespace
}  // namespace ortelo::win32
