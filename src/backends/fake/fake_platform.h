#pragma once
// A headless platform for tests: a deterministic screen with any monitors beside it, and a record of every shape,
// drawing call, topmost request, refresh and notification-icon call.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/forms.h"
#include "core/platform.h"

namespace ortelo {

struct FakeScreen {
    int widthPixels = 1920;
    int heightPixels = 1080;
    Single twipsPerPixelX = 15;
    Single twipsPerPixelY = 15;
};

// A monitor beside the primary one, in the fake screen's pixels from the primary's top-left corner.
struct FakeMonitor {
    int left = 0;
    int top = 0;
    int widthPixels = 1920;
    int heightPixels = 1080;
    Long widthMillimetres = 0;
    Long heightMillimetres = 0;
    Single dpi = 96;
};

struct DrawCall {
    enum Kind { Clear, PenWidth, Line, Print } kind;
    Single x1 = 0;
    Single y1 = 0;
    Single x2 = 0;
    Single y2 = 0;
    int penWidth = 0;
    std::string text;
};

class FakeCanvas : public Canvas {
  public:
    void Clear() override;
    void SetPenWidth(int pixels) override;
    void Line(Single x1, Single y1, Single x2, Single y2) override;
    Single TextWidth(std::string_view text) override;
    Single TextHeight(std::string_view text) override;
    void Print(Single x, Single y, std::string_view text) override;

    // Every call since the last Clear, in order; with recording off only the counts are kept.
    std::vector<DrawCall> calls;
    bool recording = true;
    int clears = 0;
    long lines = 0;
    long prints = 0;

    // Text metrics of a fixed-pitch font, in twips.
    static constexpr Single kCharWidth = 90;
    static constexpr Single kTextHeight = 195;

  private:
    int penWidth_ = 1;
};

class FakePlatform : public Platform {
  public:
    explicit FakePlatform(FakeScreen screen = {}) : screen(screen) {}

    Single ScreenWidth() override { return ToSingle(static_cast<double>(screen.widthPixels) * screen.twipsPerPixelX); }
    Single ScreenHeight() override {
        return ToSingle(static_cast<double>(screen.heightPixels) * screen.twipsPerPixelY);
    }
    Single TwipsPerPixelX() override { return screen.twipsPerPixelX; }
    Single TwipsPerPixelY() override { return screen.twipsPerPixelY; }
    VirtualScreen Screens() override;
    char DecimalSeparator() override { return decimalSeparator; }
    std::string CommandLineArgument() override { return commandLine; }
    FrameExtent FrameOf(FormId) override { return frame; }
    void SetTopmost(FormId form) override {
        Touch(form);
        topmost.push_back(form);
    }
    void SetRulerShape(const PointL (&corners)[4]) override;
    PixelSize LargestMovedWindow() override { return largestMoved; }
    Canvas& RulerCanvas() override {
        Touch(FormId::Ruler);
        return canvas;
    }
    void SetFocus(FormId form, int controlId) override {
        Touch(form);
        focus.push_back({form, controlId});
    }
    void Refresh(FormId form) override {
        Touch(form);
        ++refreshes[static_cast<int>(form)];
    }
    int PopupMenu(FormId owner, const Menu& menu) override;
    void Activate(FormId form) override {
        Touch(form);
        activated.push_back(form);
    }
    void RunModal(FormId form) override;
    void ShowWarning(std::string_view text, std::string_view title) override;
    std::string AppFolder() override { return appFolder; }
    std::string ExeName() override { return exeName; }
    Version AppVersion() override { return version; }
    std::string UpperCase(std::string_view text) override;
    bool FileExists(const std::string& path) override { return path == existingFile; }
    void StartSelf(const std::string& argument) override { started.push_back(argument); }
    bool MakeWindow(FormId form) override;
    void DiscardWindow(FormId form) override;
    void PlaceWindow(FormId form, const ScreenRect& place) override;
    void SetWindowShown(FormId form, bool shown) override;
    void SetWindowEnabled(FormId form, bool enabled) override;
    void SetWindowCaption(FormId form, std::string_view caption) override;
    void SetControlText(FormId form, int controlId, std::string_view text) override;
    void SetControlChecked(FormId form, int controlId, bool checked) override;
    void SetControlEnabled(FormId form, int controlId, bool enabled) override;
    void WindowsMirrored() override { ++mirrorPasses; }
    bool TrayAvailable() override { return trayAvailable; }
    void TrayAdd(std::string_view tip) override;
    void TrayDelete() override;
    void Quit() override {
        quit = true;
        events.push_back("quit");
    }

    FakeScreen screen;
    // The primary monitor's physical size (0 where it reports none), and the monitors beside it.
    Long primaryWidthMillimetres = 0;
    Long primaryHeightMillimetres = 0;
    std::vector<FakeMonitor> otherMonitors;
    char decimalSeparator = '.';
    std::string commandLine;
    FrameExtent frame;  // the same for every window; none unless a test gives one

    // Scripted answers: the item each popup menu returns (-1 when none is left), and what the user does while
    // a window is shown modal.
    std::vector<int> menuAnswers;
    std::function<void()> duringModal;
    std::string appFolder = "C:\\Program Files\\Ortelo";
    std::string exeName = "Ortelo";
    Version version{2, 3, 0};  // {} as for a program file without a version record
    std::string existingFile = "C:\\Program Files\\Ortelo\\ORTELO.EXE";

    struct Popup {
        FormId owner;
        std::string menu;
    };
    std::vector<Popup> popups;
    std::vector<FormId> activated;
    std::vector<FormId> modals;
    std::vector<std::string> warnings;
    std::vector<std::string> started;  // the argument of each process started
    std::array<PointL, 4> shape{};
    PixelSize largestMoved{INT32_MAX, INT32_MAX};  // any window, unless a test says otherwise
    int shapeCount = 0;
    std::vector<FormId> topmost;
    std::array<int, 3> refreshes{};  // per FormId
    struct Focus {
        FormId form;
        int controlId;
    };
    std::vector<Focus> focus;
    // The mirror's calls in order, one a line: "make About", "place Ruler 0 0 28800 16200", "text Dialog 1000 12",
    // "checked Dialog 1030 1", "enabled Dialog 1001 0", "shown Dialog 1", ...; and the passes that ended.
    std::vector<std::string> mirrored;
    int mirrorPasses = 0;
    std::function<void()> duringMirroredCall;  // what a native event raised by each of them does
    std::array<bool, 3> refusesWindow{};       // per FormId: MakeWindow fails
    bool trayAvailable = true;
    std::string trayTip;
    bool trayShown = false;
    // The order of the lifecycle calls that matter at start and exit: "tray+", "tray-", "quit".
    std::vector<std::string> events;
    bool quit = false;
    // A window the mirror discarded is gone until it is made again: every call that needs it meanwhile is
    // counted, by the form it names, where a real platform would reach for a window that is no more.
    std::array<bool, 3> windowGone{};
    std::array<int, 3> touchedWhileGone{};
    FakeCanvas canvas;

  private:
    void Record(std::string call);
    void Touch(FormId form);
};

}  // namespace ortelo
