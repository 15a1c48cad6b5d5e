// When the system will not make a window the program needs, the user sees one box that says which, the windows
// made so far go, and the program ends with a failure code. The refusals come from a hook on window creation,
// as a system short of handles would refuse; a class is refused by being registered first.

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/program.h"
#include "backends/win32/run_program.h"
#include "backends/win32/text.h"
#include "backends/win32/win32_platform.h"
#include "backends/win32/window_support.h"
#include "our_window.h"

namespace ortelo::win32 {
namespace {

constexpr wchar_t kTitle[] = L"Ортело";
constexpr int kBoxTextId = 0xFFFF;  // the text of a message box, on Windows and on Wine

// Closes each box with the program's title that this process shows, and keeps what it said. Where no box has
// come in time, the message loop of the thread that made the watcher is ended, so a program that failed to
// say anything and runs on fails the test instead of hanging it.
class BoxWatcher {
  public:
    BoxWatcher() : waiting_(GetCurrentThreadId()), thread_([this] { Watch(); }) {}
    ~BoxWatcher() { Stop(); }
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    std::vector<std::string> Texts() {
        Stop();
        return texts_;
    }

  private:
    void Stop() {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    void Watch() {
        const DWORD start = GetTickCount();
        bool gaveUp = false;
        while (!stop_) {
            if (texts_.empty() && !gaveUp && GetTickCount() - start > kGiveUpMs) {
                gaveUp = PostThreadMessageW(waiting_, WM_QUIT, kGaveUp, 0) != FALSE;
            }
            HWND box = OurWindow(L"#32770", kTitle);
            if (box != nullptr && IsWindowVisible(box)) {
                wchar_t text[256] = {};
                GetDlgItemTextW(box, kBoxTextId, text, 256);
                texts_.push_back(Narrow(text));
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                while (IsWindow(box) && !stop_) {
                    Sleep(5);
                }
            }
            Sleep(5);
        }
    }

    static constexpr DWORD kGiveUpMs = 15000;
    static constexpr WPARAM kGaveUp = 99;  // not the failure code the program must end with

    const DWORD waiting_;
    std::atomic<bool> stop_{false};
    std::vector<std::string> texts_;
    std::thread thread_;
};

// Makes the creation of windows of a class fail on this thread while it lives; with a parent class, only those
// children of a window of that class.
class CreationRefusal {
  public:
    CreationRefusal(const wchar_t* windowClass, const wchar_t* parentClass) {
        windowClass_ = windowClass;
        parentClass_ = parentClass;
        hook_ = SetWindowsHookExW(WH_CBT, Refuse, nullptr, GetCurrentThreadId());
    }
    ~CreationRefusal() { UnhookWindowsHookEx(hook_); }
    CreationRefusal(const CreationRefusal&) = delete;
    CreationRefusal& operator=(const CreationRefusal&) = delete;

    bool Active() const { return hook_ != nullptr; }

  private:
    static bool IsOfClass(HWND window, const wchar_t* windowClass) {
        wchar_t name[64] = {};
        return window != nullptr && GetClassNameW(window, name, 64) > 0 && lstrcmpiW(name, windowClass) == 0;
    }

    static LRESULT CALLBACK Refuse(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND) {
            const HWND parent = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->hwndParent;
            if (IsOfClass(reinterpret_cast<HWND>(wParam), windowClass_) &&
                (parentClass_ == nullptr || IsOfClass(parent, parentClass_))) {
                return 1;
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline const wchar_t* windowClass_ = nullptr;
    static inline const wchar_t* parentClass_ = nullptr;
    HHOOK hook_ = nullptr;
};

// Nothing of a program that has ended stays behind: no window of its classes, no class.
void ExpectNothingLeft() {
    for (const wchar_t* windowClass : {kRulerClass, kDialogClass, kAboutClass, kOwnerClass}) {
        WNDCLASSEXW info{};
        info.cbSize = sizeof info;
        EXPECT_EQ(OurWindow(windowClass, nullptr), nullptr) << Narrow(windowClass);
        EXPECT_FALSE(GetClassInfoExW(GetModuleHandleW(nullptr), windowClass, &info)) << Narrow(windowClass);
    }
}

TEST(StartupFailure, WindowsMadeTellNothing) {
    BoxWatcher boxes;
    {
        Win32Platform platform(GetModuleHandleW(nullptr));
        Program program(platform);
        EXPECT_TRUE(platform.Attach(program));
    }
    EXPECT_TRUE(boxes.Texts().empty());
    ExpectNothingLeft();
}

struct Refused {
    const char* what;
    const wchar_t* windowClass;
    const wchar_t* parentClass;
    const char* told;
};

TEST(StartupFailure, AWindowRefusedAtStartIsToldOnceAndEndsTheProgram) {
    const Refused cases[] = {
        {"the hidden owner", kOwnerClass, nullptr, "Не удалось создать служебное окно программы."},
        {"the ruler", kRulerClass, nullptr, "Не удалось создать окно линейки."},
        {"the dialog", kDialogClass, nullptr, "Не удалось создать окно параметров линейки."},
        {"a field of the dialog", L"Edit", kDialogClass, "Не удалось создать окно параметров линейки."},
        {"a button of the dialog", L"Button", kDialogClass, "Не удалось создать окно параметров линейки."},
    };
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.what);
        BoxWatcher boxes;
        {
            const CreationRefusal refusal(refused.windowClass, refused.parentClass);
            ASSERT_TRUE(refusal.Active());
            EXPECT_EQ(RunProgram(GetModuleHandleW(nullptr)), kFailedExitCode);
        }
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{refused.told});
        ExpectNothingLeft();
    }
}

TEST(StartupFailure, AClassThatCannotBeRegisteredIsToldOnceAndEndsTheProgram) {
    WNDCLASSEXW taken{};
    taken.cbSize = sizeof taken;
    taken.lpfnWndProc = DefWindowProcW;
    taken.hInstance = GetModuleHandleW(nullptr);
    taken.lpszClassName = kDialogClass;
    ASSERT_NE(RegisterClassExW(&taken), 0);
    BoxWatcher boxes;
    EXPECT_EQ(RunProgram(GetModuleHandleW(nullptr)), kFailedExitCode);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Не удалось зарегистрировать окна программы."});
    EXPECT_TRUE(UnregisterClassW(kDialogClass, GetModuleHandleW(nullptr)));
    ExpectNothingLeft();
}

// The About box is made when it is asked for; without it the running program says so and ends.
TEST(StartupFailure, AnAboutBoxRefusedLaterIsToldOnceAndEndsTheProgram) {
    const Refused cases[] = {
        {"the About box", kAboutClass, nullptr, "Не удалось создать окно «О программе»."},
        {"its OK button", L"Button", kAboutClass, "Не удалось создать окно «О программе»."},
    };
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.what);
        BoxWatcher boxes;
        {
            Win32Platform platform(GetModuleHandleW(nullptr));
            Program program(platform);
            ASSERT_TRUE(platform.Attach(program));
            platform.Dispatch([&program] { program.Start(); });
            const CreationRefusal refusal(refused.windowClass, refused.parentClass);
            ASSERT_TRUE(refusal.Active());
            platform.Dispatch([&program] { program.form2.MnuFileAbout_Click(); });
            EXPECT_EQ(OurWindow(kAboutClass, nullptr), nullptr);
            EXPECT_EQ(platform.Run(), kFailedExitCode);
        }
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{refused.told});
        ExpectNothingLeft();
    }
}

}  // namespace
}  // namespace ortelo::win32
