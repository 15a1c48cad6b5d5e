/*
 * Checks what the program's dialogs look like on the screen: labels drawn in full, buttons with
 * the default look, mouse capture, and window position; one command fills in a field instead.
 * RunDialogLookCommand picks the function by name and argument count. The label check takes the
 * longest path: DrawnInk renders the caption into a bitmap in memory, ShownInk measures the same
 * text in a screenshot, and LabelsWhole compares the two spans, both counted in columns from the
 * label's left edge.
 */
#include "dialog_look.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "gray_image.h"
#include "probe.h"

namespace e2e {
namespace {

constexpr UINT kAnswerMs = 5000;
constexpr wchar_t kAboutClass[] = L"OrteloAbout";
// Columns looked at beside a label on the screen: wider than any overhang, narrower than the gap to the next
// control.
constexpr int kBeside = 3;

// The columns that hold ink, from the left edge of a text's origin; first > last when there is none.
struct InkSpan {
    int first = 1;
    int last = 0;
};

bool operator==(const InkSpan& a, const InkSpan& b) {
    return a.first == b.first && a.last == b.last;
}

std::ostream& operator<<(std::ostream& out, const InkSpan& span) {
    return span.first > span.last ? out << "none" : out << span.first << ".." << span.last;
}

// An empty span needs its own case: taking min and max from 1..0, a first ink column of 7 would
// give 1..7 instead of 7..7.
void Widen(InkSpan& span, int column) {
    if (span.first > span.last) {
        span = {column, column};
    } else {
        span.first = std::min(span.first, column);
        span.last = std::max(span.last, column);
    }
}

// The text drawn black on white with the font, as a label draws its caption from its client area's corner.
// A pixel counts as ink where the letter covers more than half of it.
InkSpan DrawnInk(const std::wstring& text, HFONT font, SIZE& extent) {
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    // Measured after the font is selected, since the extent depends on it; the bitmap's size and
    // the area ShownInk searches both follow from this result.
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    const int margin = extent.cy;  // room for overhangs on both sides
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    // A text 40 wide and 16 high gets a bitmap 72 wide, with its origin at column 16.
    info.bmiHeader.biWidth = extent.cx + 2 * margin;
    info.bmiHeader.biHeight = -extent.cy;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    // A new DIB section starts out all zero, which is black, and would count as ink everywhere.
    PatBlt(dc, 0, 0, info.bmiHeader.biWidth, extent.cy, WHITENESS);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, margin, 0, text.c_str(), static_cast<int>(text.size()));
    // GDI may hold drawing calls back in a batch; they must be finished before the pixels are read
    // straight from memory.
    GdiFlush();
    InkSpan span;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int y = 0; y < extent.cy; ++y) {
        for (int x = 0; x < info.bmiHeader.biWidth; ++x) {
            // Rows of 32-bit pixels need no padding, so a row is exactly biWidth entries long.
            const std::uint32_t p = pixels[y * info.bmiHeader.biWidth + x];
            const int gray = static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
            if (gray < 128) {
                // Taking the margin off makes the text's origin column 0; an overhang to the left
                // comes out negative.
                Widen(span, x - margin);
            }
        }
    }
    // The bitmap must leave the device context before it can be deleted. Putting the old font back
    // likewise leaves the caller free to delete its own.
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    return span;
}

// The ink the screen shows from a label's left edge over the height of its text, within a few columns of
// where the whole text would end: on the dialog's face, a pixel darker than half its lightest is ink.
InkSpan ShownInk(const GrayImage& screen, const RECT& label, SIZE extent) {
    // For a label at 100 with a text 40 wide, columns 97 to 142 are searched and reported as -3 to
    // 42. Ink of a neighbouring control inside that range would be counted too.
    const int from = label.left - kBeside;
    const int to = label.left + extent.cx + kBeside;
    // A first pass finds the background, so that the threshold follows the dialog's colour: with a
    // lightest gray of 212, pixels below 106 are ink.
    int lightest = 0;
    for (int y = label.top; y < label.top + extent.cy; ++y) {
        for (int x = from; x < to; ++x) {
            lightest = std::max<int>(lightest, screen.At(x, y));
        }
    }
    InkSpan span;
    for (int y = label.top; y < label.top + extent.cy; ++y) {
        for (int x = from; x < to; ++x) {
            if (2 * screen.At(x, y) < lightest) {
                Widen(span, x - label.left);
            }
        }
    }
    return span;
}

// Takes the screenshot's path, the font's name, its size in hundredths of a point, and then the
// label IDs. Label positions are read from the live window and used as image coordinates, so the
// dialog must not have moved since the screenshot, which has to start at the screen's origin.
bool LabelsWhole(wchar_t** argv, int count) {
    const auto screen = ReadPgm(argv[0]);
    HWND dialog = FindWindowW(kParamsClass, nullptr);
    if (!screen || dialog == nullptr) {
        std::cout << "FAIL " << (dialog == nullptr ? "no parameters dialog" : "cannot read the screenshot") << '\n';
        return false;
    }
    HDC display = GetDC(nullptr);
    const int dpi = GetDeviceCaps(display, LOGPIXELSY);
    ReleaseDC(nullptr, display);
    // 7200 is 72 points per inch times the hundredths: a size of 825 at 96 dpi gives 11 pixels.
    // The minus sign asks for that height without the font's internal leading.
    HFONT font = CreateFontW(-MulDiv(std::wcstol(argv[2], nullptr, 10), dpi, 7200), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, argv[1]);
    bool whole = true;
    for (int i = 3; i < count; ++i) {
        const int id = static_cast<int>(std::wcstol(argv[i], nullptr, 10));
        HWND label = GetDlgItem(dialog, id);
        std::wstring text;
        RECT rect{};
        if (label == nullptr || !ControlText(dialog, id, text) || !GetWindowRect(label, &rect)) {
            std::cout << "FAIL no label " << id << '\n';
            // One missing label fails the command, but the remaining ones are still checked and
            // reported.
            whole = false;
            continue;
        }
        SIZE extent{};
        const InkSpan drawn = DrawnInk(text, font, extent);
        const InkSpan shown = ShownInk(*screen, rect, extent);
        // A label cut off at the right shows, say, 0..30 where the text's ink is 0..39. Two empty
        // spans are equal as well, so a caption without ink is ruled out separately.
        const bool same = drawn == shown && drawn.first <= drawn.last;
        whole = whole && same;
        std::cout << (same ? "ok   " : "FAIL ") << id << " \"" << Utf8(text) << "\": label " << rect.right - rect.left
                  << " x " << rect.bottom - rect.top << " px at " << rect.left << ',' << rect.top
                  << ", ink on the screen " << shown << ", the text's ink " << drawn << " (extent " << extent.cx
                  << " x " << extent.cy << ")\n";
    }
    DeleteObject(font);
    return whole;
}

// The verdict says only whether all the buttons exist; which of them has the default look is
// printed as 1 or 0 and does not affect it.
bool DefaultButtons(wchar_t** ids, int count) {
    HWND dialog = FindWindowW(kParamsClass, nullptr);
    if (dialog == nullptr) {
        std::cout << "FAIL no parameters dialog\n";
        return false;
    }
    bool found = true;
    for (int i = 0; i < count; ++i) {
        HWND button = GetDlgItem(dialog, static_cast<int>(std::wcstol(ids[i], nullptr, 10)));
        if (button == nullptr) {
            std::cout << "FAIL no button " << Utf8(ids[i]) << " in the dialog\n";
            found = false;
            continue;
        }
        // The look that BM_SETSTYLE gives is the button's style.
        const bool isDefault = (GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        std::cout << Utf8(ids[i]) << '=' << (isDefault ? 1 : 0) << '\n';
    }
    return found;
}

bool NoCapture() {
    HWND dialog = FindWindowW(kParamsClass, nullptr);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // Asks about the dialog's thread, because GetCapture sees only the capture of the thread that
    // calls it.
    if (dialog == nullptr || !GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info)) {
        std::cout << "FAIL no parameters dialog\n";
        return false;
    }
    if (info.hwndCapture == nullptr) {
        std::cout << "capture=none\n";
        return true;
    }
    wchar_t name[64] = {};
    GetClassNameW(info.hwndCapture, name, 64);
    std::cout << "capture=" << GetDlgCtrlID(info.hwndCapture) << " (" << Utf8(name) << ")\n";
    return false;
}

bool SetText(const wchar_t* id, const wchar_t* text) {
    HWND dialog = FindWindowW(kParamsClass, nullptr);
    HWND field = dialog != nullptr ? GetDlgItem(dialog, static_cast<int>(std::wcstol(id, nullptr, 10))) : nullptr;
    DWORD_PTR done = 0;
    // The system carries the string of WM_SETTEXT over to the other process, so a plain pointer
    // will do. What is tested is that the field answered in time; its own reply in done is not
    // looked at.
    if (field == nullptr || !SendMessageTimeoutW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                                                 kAnswerMs, &done)) {
        std::cout << "FAIL no field " << Utf8(id) << " in the dialog\n";
        return false;
    }
    return true;
}

// Where the formula puts a window's corner, in whole pixels, against where it is.
bool WithinAPixel(const char* what, long actual, double expected) {
    const bool close = std::fabs(actual - expected) <= 1;
    std::cout << (close ? "ok   " : "FAIL ") << what << ' ' << actual << ", expected " << expected << '\n';
    return close;
}

bool CheckPlacement(const std::wstring& which) {
    HWND window = FindWindowW(which == L"about" ? kAboutClass : kParamsClass, nullptr);
    RECT rect{};
    if (window == nullptr || !GetWindowRect(window, &rect)) {
        std::cout << "FAIL no " << Utf8(which) << " window\n";
        return false;
    }
    const double screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const double screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const double width = rect.right - rect.left;
    const double height = rect.bottom - rect.top;
    std::cout << "window " << width << " x " << height << " px at " << rect.left << ',' << rect.top << ": "
              << screenWidth - rect.right << " px free to its right, " << screenHeight - rect.bottom << " px below\n";
    if (which == L"about") {
        // Evaluated before the return, so that the line for the left edge is printed even when the
        // top is wrong.
        const bool left = WithinAPixel("left", rect.left, (screenWidth - width) / 2);
        return WithinAPixel("top", rect.top, (screenHeight - height) / 2) && left;
    }
    // The gaps are a tenth of the window's width and a fifth of its height: a 400 x 300 window on
    // a 1920 x 1080 screen belongs at 1480,720, leaving 40 pixels to the right and 60 below.
    const bool left = WithinAPixel("left", rect.left, screenWidth - width * 1.1);
    return WithinAPixel("top", rect.top, screenHeight - height * 1.2) && left;
}

}  // namespace

std::optional<bool> RunDialogLookCommand(int argc, wchar_t** argv) {
    const std::wstring command = argc > 0 ? argv[0] : L"";
    // Five is the least that works: the name, the screenshot, the font, its size and one label.
    if (command == L"labels-whole" && argc >= 5) {
        return LabelsWhole(argv + 1, argc - 1);
    }
    if (command == L"default-buttons" && argc >= 2) {
        return DefaultButtons(argv + 1, argc - 1);
    }
    if (command == L"no-capture" && argc == 1) {
        return NoCapture();
    }
    if (command == L"set-text" && argc == 3) {
        return SetText(argv[1], argv[2]);
    }
    // Wrapped in std::wstring because comparing two wchar_t pointers would compare addresses.
    if (command == L"placement" && argc == 2 &&
        (argv[1] == std::wstring(L"params") || argv[1] == std::wstring(L"about"))) {
        return CheckPlacement(argv[1]);
    }
    return std::nullopt;
}

}  // namespace e2e
