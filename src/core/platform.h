#pragma once
// Every operation the ruler takes from its windowing platform. The core calls these and never sees a native
// handle; a backend (Win32, or the fake one of the tests) carries them out.

#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.h"

namespace ortelo {

// The program's windows, in the order they can be loaded.
enum class FormId { Ruler, Dialog, About };

// Of what a backend keeps one of for each window, the form's.
template <typename Window>
Window& WindowOf(FormId form, Window& ruler, Window& dialog, Window& about) {
    switch (form) {
        case FormId::Ruler:
            return ruler;
        case FormId::Dialog:
            return dialog;
        default:
            return about;
    }
}

struct Menu;

struct PointL {
    Long x = 0;
    Long y = 0;
};

// A window's size, in pixels.
struct PixelSize {
    Long width = 0;
    Long height = 0;
};

// What a window's frame and title bar add to its client area, in twips.
struct FrameExtent {
    Single width = 0;
    Single height = 0;
};

// A rectangle among the monitors, in twips from the primary monitor's top-left corner: left and top are
// negative left of or above the primary.
struct ScreenRect {
    Single left = 0;
    Single top = 0;
    Single width = 0;
    Single height = 0;
};

// One monitor: its place, its size in pixels, the DPI the ruler's face is drawn at on it, and its physical size
// as the monitor itself reports it (0 where it does not).
struct Monitor {
    ScreenRect place;
    Long widthPixels = 0;
    Long heightPixels = 0;
    Single dpi = 96;
    Long widthMillimetres = 0;
    Long heightMillimetres = 0;
};

// Every monitor, the primary first, and the box that bounds them all.
struct VirtualScreen {
    ScreenRect bounds;
    std::vector<Monitor> monitors;
};

// Drawing on the ruler window, in twips from the primary monitor's top-left corner, which is the window's own
// unless a monitor lies left of or above the primary.
class Canvas {
  public:
    virtual void Clear() = 0;
    virtual void SetPenWidth(int pixels) = 0;
    virtual void Line(Single x1, Single y1, Single x2, Single y2) = 0;
    virtual Single TextWidth(std::string_view text) = 0;
    virtual Single TextHeight(std::string_view text) = 0;
    // Prints the text with its top-left corner at (x, y), in the foreground colour.
    virtual void Print(Single x, Single y, std::string_view text) = 0;

  protected:
    ~Canvas() = default;
};

class Platform {
  public:
    // The primary screen, in twips, and its twips per pixel along each axis (fractional where the DPI asks).
    virtual Single ScreenWidth() = 0;
    virtual Single ScreenHeight() = 0;
    virtual Single TwipsPerPixelX() = 0;
    virtual Single TwipsPerPixelY() = 0;

    // The monitors as they are laid out now. A platform that tells no more knows the primary screen alone,
    // with no physical size.
    virtual VirtualScreen Screens() {
        const double twipsPerPixelX = TwipsPerPixelX();
        const ScreenRect place{0, 0, ScreenWidth(), ScreenHeight()};
        const Monitor primary{place, ToLong(place.width / twipsPerPixelX),
                              ToLong(place.height / static_cast<double>(TwipsPerPixelY())),
                              ToSingle(1440 / twipsPerPixelX)};  // 1440 twips an inch
        return {place, {primary}};
    }

    // The decimal separator of the user's regional settings.
    virtual char DecimalSeparator() = 0;

    // The command line after the program's own name and the blanks that follow it.
    virtual std::string CommandLineArgument() = 0;

    // A window is sized by its client area and placed by its outer corner: whoever places it by its size adds
    // this to count the window as the user sees it.
    virtual FrameExtent FrameOf(FormId form) = 0;

    // Above ordinary windows, neither moved nor resized.
    virtual void SetTopmost(FormId form) = 0;

    // Cuts the ruler window to the polygon of the four corners, in pixels from the primary monitor's top-left
    // corner. A shape the platform cannot make leaves the previous one in place.
    virtual void SetRulerShape(const PointL (&corners)[4]) = 0;
    // The largest window the system moves whole, carrying its pixels along: a larger ruler window is cut to the
    // monitors.
    virtual PixelSize LargestMovedWindow() = 0;

    virtual Canvas& RulerCanvas() = 0;

    // The operations the mirror (core/mirror.h) hands the core's window and control state on with, each only
    // when that state changed. A loaded form gets its native window, hidden and not yet placed, with its controls
    // as designed: false when the platform could not make it. An unloaded form's window goes.
    virtual bool MakeWindow(FormId form) = 0;
    virtual void DiscardWindow(FormId form) = 0;
    // The window's client area at that place; the frame comes on top of it.
    virtual void PlaceWindow(FormId form, const ScreenRect& place) = 0;
    virtual void SetWindowShown(FormId form, bool shown) = 0;
    virtual void SetWindowEnabled(FormId form, bool enabled) = 0;
    virtual void SetWindowCaption(FormId form, std::string_view caption) = 0;
    // A label of the dialog takes the size of its new caption.
    virtual void SetControlText(FormId form, int controlId, std::string_view text) = 0;
    virtual void SetControlChecked(FormId form, int controlId, bool checked) = 0;
    virtual void SetControlEnabled(FormId form, int controlId, bool enabled) = 0;
    // The windows are in line with the core's state again: what the platform put off until then may go now.
    virtual void WindowsMirrored() {}

    // Moves the keyboard focus to a control of a shown window.
    virtual void SetFocus(FormId form, int controlId) = 0;

    // Repaints the window at once.
    virtual void Refresh(FormId form) = 0;

    // Shows the menu at the pointer from the window and returns when it closes: the index of the chosen
    // item, or -1 when the menu was dismissed.
    virtual int PopupMenu(FormId owner, const Menu& menu) = 0;

    // Brings a shown window to the front and gives it the focus.
    virtual void Activate(FormId form) = 0;

    // Shows a loaded window modal: returns when the window has been unloaded.
    virtual void RunModal(FormId form) = 0;

    // A modal warning with a single OK button.
    virtual void ShowWarning(std::string_view text, std::string_view title) = 0;

    // The program's own file: its folder, its base name without extension, and its version record.
    struct Version {
        int major = 0;
        int minor = 0;
        int revision = 0;
    };
    virtual std::string AppFolder() = 0;
    virtual std::string ExeName() = 0;
    virtual Version AppVersion() = 0;
    virtual std::string UpperCase(std::string_view text) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    // Starts this program's own file again in an independent process, shown and with the focus, with that
    // argument after its name.
    virtual void StartSelf(const std::string& argument) = 0;

    // A notification area is there to show a hidden ruler again from.
    virtual bool TrayAvailable() = 0;
    // The notification-area icon with its tip.
    virtual void TrayAdd(std::string_view tip) = 0;
    virtual void TrayDelete() = 0;

    // No window of the program is loaded any more: the process ends.
    virtual void Quit() = 0;

  protected:
    ~Platform() = default;
};

}  // namespace ortelo
