/*
 * Stands in for a windowing backend by keeping what it is told in plain containers and counters,
 * and by answering from values set beforehand. Drawing goes to the canvas's call list, window and
 * control updates go through Record as lines of text, and menus, modals, warnings and tray changes
 * each have their own record. Callbacks run in the middle of a mirrored call or a modal, so code
 * under them can re-enter the program at those points.
 */
#include "backends/fake/fake_platform.h"

#include <utility>

#include "core/screen_layout.h"

namespace ortelo {

namespace {

std::string NameOf(FormId form) {
    switch (form) {
        case FormId::Ruler:
            return "Ruler";
        case FormId::Dialog:
            return "Dialog";
        default:
            return "About";
    }
}

// The cast drops the fraction toward zero, so 12.9 is written as "12" and -0.5 as "0".
std::string Number(Single value) {
    return std::to_string(static_cast<long long>(value));
}

}  // namespace

// The list is emptied before the Clear is added, so it holds only the drawing since the latest
// Clear. The counters and the pen width carry on across it.
void FakeCanvas::Clear() {
    ++clears;
    calls.clear();
    if (recording) {
        calls.push_back({DrawCall::Clear, 0, 0, 0, 0, 0, {}});
    }
}

void FakeCanvas::SetPenWidth(int pixels) {
    // Kept even while recording is off, so lines recorded later still carry the right width.
    penWidth_ = pixels;
    if (recording) {
        calls.push_back({DrawCall::PenWidth, 0, 0, 0, 0, pixels, {}});
    }
}

void FakeCanvas::Line(Single x1, Single y1, Single x2, Single y2) {
    ++lines;
    if (recording) {
        calls.push_back({DrawCall::Line, x1, y1, x2, y2, penWidth_, {}});
    }
}

// Counts bytes, not characters: a letter that takes two bytes in UTF-8 is two kCharWidth wide.
Single FakeCanvas::TextWidth(std::string_view text) {
    return kCharWidth * static_cast<Single>(text.size());
}

Single FakeCanvas::TextHeight(std::string_view) {
    return kTextHeight;
}

void FakeCanvas::Print(Single x, Single y, std::string_view text) {
    ++prints;
    if (recording) {
        calls.push_back({DrawCall::Print, x, y, 0, 0, penWidth_, std::string(text)});
    }
}

VirtualScreen FakePlatform::Screens() {
    VirtualScreen screens = Platform::Screens();
    screens.monitors[0].widthMillimetres = primaryWidthMillimetres;
    screens.monitors[0].heightMillimetres = primaryHeightMillimetres;
    const double x = screen.twipsPerPixelX;
    const double y = screen.twipsPerPixelY;
    for (const FakeMonitor& other : otherMonitors) {
        // Pixels become twips here: at 15 twips per pixel, a left edge of 1920 becomes 28800.
        const ScreenRect place{ToSingle(other.left * x), ToSingle(other.top * y), ToSingle(other.widthPixels * x),
                               ToSingle(other.heightPixels * y)};
        screens.monitors.push_back(
            {place, other.widthPixels, other.heightPixels, other.dpi, other.widthMillimetres, other.heightMillimetres});
    }
    // Comes after the last push_back, so that it works on the full list of monitors.
    BoundMonitors(screens);
    return screens;
}

void FakePlatform::SetRulerShape(const PointL (&corners)[4]) {
    Touch(FormId::Ruler);
    shape = {corners[0], corners[1], corners[2], corners[3]};
    ++shapeCount;
}

// Answers are used up from the front: with {3, 5} queued, three calls return 3, 5 and then -1.
int FakePlatform::PopupMenu(FormId owner, const Menu& menu) {
    Touch(owner);
    popups.push_back({owner, menu.caption});
    if (menuAnswers.empty()) {
        return -1;
    }
    const int answer = menuAnswers.front();
    menuAnswers.erase(menuAnswers.begin());
    return answer;
}

// The callback takes the place of the modal loop. Program::ShowModal raises its depth around this
// call, so ModalShown() is true while the callback runs.
void FakePlatform::RunModal(FormId form) {
    modals.push_back(form);
    if (duringModal) {
        duringModal();
    }
}

void FakePlatform::ShowWarning(std::string_view text, std::string_view title) {
    warnings.push_back(std::string(title) + ": " + std::string(text));
}

std::string FakePlatform::UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& ch : upper) {
        // Only ASCII letters change; bytes of multi-byte characters pass through as they are.
        if (ch >= 'a' && ch <= 'z') {
            ch = static_cast<char>(ch - 'a' + 'A');
        }
    }
    return upper;
}

void FakePlatform::Record(std::string call) {
    // Stored before the callback runs, so the callback finds this call last in the list and any
    // calls it causes follow it.
    mirrored.push_back(std::move(call));
    if (duringMirroredCall) {
        duringMirroredCall();
    }
}

// A refused attempt is recorded too, and leaves windowGone as it was.
bool FakePlatform::MakeWindow(FormId form) {
    Record("make " + NameOf(form));
    const auto index = static_cast<std::size_t>(form);
    if (!refusesWindow[index]) {
        windowGone[index] = false;
    }
    return !refusesWindow[index];
}

void FakePlatform::DiscardWindow(FormId form) {
    Record("discard " + NameOf(form));
    windowGone[static_cast<std::size_t>(form)] = true;
}

// Counts a use of a discarded window instead of failing, so the caller's run goes on and the count
// can be read afterwards.
void FakePlatform::Touch(FormId form) {
    const auto index = static_cast<std::size_t>(form);
    if (windowGone[index]) {
        ++touchedWhileGone[index];
    }
}

void FakePlatform::PlaceWindow(FormId form, const ScreenRect& place) {
    Record("place " + NameOf(form) + " " + Number(place.left) + " " + Number(place.top) + " " + Number(place.width) +
           " " + Number(place.height));
}

void FakePlatform::SetWindowShown(FormId form, bool shown) {
    Record("shown " + NameOf(form) + (shown ? " 1" : " 0"));
}

void FakePlatform::SetWindowEnabled(FormId form, bool enabled) {
    Record("enabled " + NameOf(form) + (enabled ? " 1" : " 0"));
}

void FakePlatform::SetWindowCaption(FormId form, std::string_view caption) {
    Record("caption " + NameOf(form) + " " + std::string(caption));
}

void FakePlatform::SetControlText(FormId form, int controlId, std::string_view text) {
    Record("text " + NameOf(form) + " " + std::to_string(controlId) + " " + std::string(text));
}

void FakePlatform::SetControlChecked(FormId form, int controlId, bool checked) {
    Record("checked " + NameOf(form) + " " + std::to_string(controlId) + (checked ? " 1" : " 0"));
}

// Shares its first word with the window's entry; the control's number between form and state tells
// them apart, as in "enabled Dialog 7 1" against "enabled Dialog 1".
void FakePlatform::SetControlEnabled(FormId form, int controlId, bool enabled) {
    Record("enabled " + NameOf(form) + " " + std::to_string(controlId) + (enabled ? " 1" : " 0"));
}

void FakePlatform::TrayAdd(std::string_view tip) {
    trayTip = tip;
    trayShown = true;
    events.push_back("tray+");
}

void FakePlatform::TrayDelete() {
    trayShown = false;
    events.push_back("tray-");
}

}  // namespace ortelo
