/*
 * Compares a window's client area and controls, in pixels, with design tables given in twips.
 * DialogLaidOutAt and AboutLaidOutAt turn their tables into one list of Expected entries, placed
 * relative to the window's client area, and LaidOutAt measures the real controls against it. Every
 * mismatch is printed before the closing summary line, so one run shows them all.
 */
#include "layout_check.h"

#include <cmath>
#include <ostream>
#include <vector>

#include "about/form7.h"
#include "dialog/form2_layout.h"

namespace e2e {
namespace {

// Twips per pixel a Single, the quotient rounded half to even.
int PixelsAt(long twips, int dpi) {
    // At 96 DPI a pixel is 15 twips, so 100 twips give 7 pixels; at 144 DPI it is 10, and 25
    // twips, exactly 2.5 pixels, give 2.
    const float twipsPerPixel = static_cast<float>(1440.0 / dpi);
    return static_cast<int>(std::nearbyint(twips / static_cast<double>(twipsPerPixel)));
}

struct Expected {
    int id;
    long left;
    long top;
    long width;  // 0: an autosize label, as wide and as high as its caption
    long height;
};

bool LaidOutAt(HWND window,
               const std::vector<Expected>& controls,
               long width,
               long height,
               int dpi,
               std::ostream& out) {
    bool all = true;
    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle starts at 0,0, so right and bottom are its width and height.
    if (client.right != PixelsAt(width, dpi) || client.bottom != PixelsAt(height, dpi)) {
        out << "FAIL client area " << client.right << 'x' << client.bottom << ", designed " << PixelsAt(width, dpi)
            << 'x' << PixelsAt(height, dpi) << '\n';
        all = false;
    }
    for (const Expected& control : controls) {
        // GetDlgItem looks only among direct children, so a control nested in another child window
        // would be reported as missing.
        HWND child = GetDlgItem(window, control.id);
        RECT place{};
        if (child == nullptr || !GetWindowRect(child, &place)) {
            out << "FAIL no control " << control.id << '\n';
            all = false;
            continue;
        }
        // GetWindowRect answers in screen coordinates; both corners are moved into the client
        // area, where the design places are measured.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        const long have[4] = {place.left, place.top, place.right - place.left, place.bottom - place.top};
        // For an autosize label the wanted size is the measured one, so those comparisons hold by
        // themselves and only the test for a size above zero still counts.
        const long want[4] = {PixelsAt(control.left, dpi), PixelsAt(control.top, dpi),
                              control.width == 0 ? have[2] : PixelsAt(control.width, dpi),
                              control.width == 0 ? have[3] : PixelsAt(control.height, dpi)};
        if (want[0] != have[0] || want[1] != have[1] || want[2] != have[2] || want[3] != have[3] || have[2] <= 0 ||
            have[3] <= 0) {
            out << "FAIL control " << control.id << " at " << have[0] << ',' << have[1] << ' ' << have[2] << 'x'
                << have[3] << ", designed " << want[0] << ',' << want[1] << ' ' << want[2] << 'x' << want[3] << '\n';
            all = false;
        }
    }
    out << (all ? "ok   " : "FAIL ") << controls.size() << " controls and the client area at " << dpi << " DPI\n";
    return all;
}

}  // namespace

bool DialogLaidOutAt(HWND dialog, int dpi, std::ostream& out) {
    std::vector<Expected> controls;
    for (const ortelo::ControlLayout& control : ortelo::kForm2Layout) {
        long left = control.left;
        long top = control.top;
        // A control's place is relative to its frame, so the frame's offset is added while still
        // in twips. At 10 twips per pixel, 25 in a frame at 25 makes 50, or 5 pixels; rounding
        // each part first would give 2 + 2 = 4. Only one level is added, and a parent that is not
        // in the table adds nothing.
        for (const ortelo::ControlLayout& frame : ortelo::kForm2Layout) {
            if (frame.id == control.parent) {
                left += frame.left;
                top += frame.top;
            }
        }
        controls.push_back({control.id, left, top, control.width, control.height});
    }
    return LaidOutAt(dialog, controls, ortelo::kForm2Width, ortelo::kForm2Height, dpi, out);
}

bool AboutLaidOutAt(HWND about, int dpi, std::ostream& out) {
    std::vector<Expected> controls;
    for (const ortelo::AboutControlLayout& control : ortelo::kForm7Layout) {
        // These places go in unchanged, so they must already be relative to the window itself.
        controls.push_back({control.id, control.left, control.top, control.width, control.height});
    }
    return LaidOutAt(about, controls, ortelo::kForm7Width, ortelo::kForm7Height, dpi, out);
}

}  // namespace e2e
