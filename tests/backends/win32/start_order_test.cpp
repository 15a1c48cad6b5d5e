// The ruler reaches the screen first: its first paint comes before the hidden dialog is made, and the dialog
// is there, with the core's texts, before the program reads its first message.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "backends/win32/text.h"
#include "backends/win32/win32_platform.h"
#include "backends/win32/window_support.h"
#include "dialog/form2_layout.h"

namespace ortelo::win32 {
namespace {

// A window of this process and class (other tests run beside this one on the same desktop).
HWND OurWindow(const wchar_t* windowClass) {
    for (HWND window = FindWindowExW(nullptr, nullptr, windowClass, nullptr); window != nullptr;
         window = FindWindowExW(nullptr, window, windowClass, nullptr)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId()) {
            return window;
        }
    }
    return nullptr;
}

// Watches the messages this thread's windows are sent: at the ruler's first paint, whether the dialog was made.
class FirstPaintWatch {
  public:
    FirstPaintWatch() : hook_(SetWindowsHookExW(WH_CALLWNDPROC, Watch, nullptr, GetCurrentThreadId())) {
        painted_ = false;
        dialogAtPaint_ = false;
    }
    ~FirstPaintWatch() { UnhookWindowsHookEx(hook_); }
    FirstPaintWatch(const FirstPaintWatch&) = delete;
    FirstPaintWatch& operator=(const FirstPaintWatch&) = delete;

    bool Active() const { return hook_ != nullptr; }
    bool Painted() const { return painted_; }
    bool DialogAtPaint() const { return dialogAtPaint_; }

  private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        wchar_t name[64] = {};
        if (code == HC_ACTION && message->message == WM_PAINT && !painted_ &&
            GetClassNameW(message->hwnd, name, 64) > 0 && lstrcmpW(name, kRulerClass) == 0) {
            painted_ = true;
            dialogAtPaint_ = OurWindow(kDialogClass) != nullptr;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline bool painted_ = false;
    static inline bool dialogAtPaint_ = false;
    HHOOK hook_;
};

TEST(StartOrder, TheRulerIsPaintedBeforeTheDialogIsMadeAndTheDialogIsReadyBeforeAnyMessage) {
    Win32Platform platform(GetModuleHandleW(nullptr));
    Program program(platform);
    ASSERT_TRUE(platform.Attach(program));
    EXPECT_EQ(OurWindow(kDialogClass), nullptr);
    const FirstPaintWatch watch;
    ASSERT_TRUE(watch.Active());
    platform.Dispatch([&program] { program.Start(); });
    EXPECT_TRUE(watch.Painted());
    EXPECT_FALSE(watch.DialogAtPaint());
    HWND dialog = OurWindow(kDialogClass);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(IsWindowVisible(dialog));
    wchar_t scale[32] = {};
    GetDlgItemTextW(dialog, kText2, scale, 32);
    EXPECT_EQ(Narrow(scale), program.form2.Text2.Text());
    EXPECT_FALSE(program.form2.Text2.Text().empty());
}

}  // namespace
}  // namespace ortelo::win32
