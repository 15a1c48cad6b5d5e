/*
 * Runs the ruler's program on the fake platform, but with a canvas that measures text through GDI,
 * so labels are laid out for a real font and screen. Input goes to the program in twips and is
 * followed by MirrorWindows; Snapshot then reads the recorded calls, the mark lines and the
 * platform's shape and turns them into pixel segments and labels. Painting needs only such a
 * snapshot plus the font and pens kept in Core, so one face can be drawn many times without asking
 * the program again.
 */
#include "drawn_face.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string_view>
#include <unordered_set>

#include "app/program.h"
#include "backends/fake/fake_platform.h"
#include "core/input.h"
#include "core/recording_canvas.h"
#include "core/window_shape.h"
#include "dialog/form2_layout.h"

namespace ortelo::bench {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr int kLabelCentiPoints = 800;  // the face's designed label size
constexpr COLORREF kMarkColour = RGB(255, 0, 0);

std::wstring Widen(std::string_view text) {
    // One UTF-8 byte never yields more than one UTF-16 unit, so the text's own size is room
    // enough; the count returned then trims the string.
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                             wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

std::string Narrow(const std::wstring& text) {
    // A UTF-16 unit takes at most three bytes in UTF-8, and a surrogate pair, two units, takes
    // four.
    std::string narrow(text.size() * 3, '\0');
    narrow.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                               narrow.data(), static_cast<int>(narrow.size()), nullptr,
                                                               nullptr)));
    return narrow;
}

UINT ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

HFONT LabelFont(UINT dpi) {
    // The negative height asks for the character height without internal leading. 7200 is 72
    // points to the inch times 100: at 96 dpi, 800 * 96 / 7200 rounds to 11 pixels.
    return CreateFontW(-MulDiv(kLabelCentiPoints, static_cast<int>(dpi), 7200), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"MS Shell Dlg");
}

// The record of the face, its labels measured in the label font.
class MeasuredCanvas : public RecordingCanvas {
  public:
    MeasuredCanvas(Single twipsPerPixel, HFONT font) : measure_(CreateCompatibleDC(nullptr)) {
        // The font stays selected for MeasuredPixels, which measures whole labels later, so it has
        // to outlive the canvas.
        SelectObject(measure_, font);
        std::array<int, 10> digitWidths{};
        int textHeight = 0;
        for (int digit = 0; digit < 10; ++digit) {
            const wchar_t ch = static_cast<wchar_t>(L'0' + digit);
            SIZE size{};
            GetTextExtentPoint32W(measure_, &ch, 1, &size);
            digitWidths[static_cast<std::size_t>(digit)] = size.cx;
            // The extent's height belongs to the font, not to the character, so the last digit's
            // value serves for all.
            textHeight = size.cy;
        }
        SetMetrics(twipsPerPixel, twipsPerPixel, digitWidths, textHeight);
    }

    using RecordingCanvas::Calls;
    using RecordingCanvas::TextOf;
    using RecordingCanvas::ToPixelsX;
    using RecordingCanvas::ToPixelsY;

  private:
    int MeasuredPixels(std::string_view text) const override {
        const std::wstring wide = Widen(text);
        SIZE size{};
        GetTextExtentPoint32W(measure_, wide.c_str(), static_cast<int>(wide.size()), &size);
        return size.cx;
    }

    HDC measure_;
};

class MeasuredPlatform : public FakePlatform {
  public:
    MeasuredPlatform(FakeScreen screen, HFONT font) : FakePlatform(screen), measured(screen.twipsPerPixelX, font) {}

    Canvas& RulerCanvas() override { return measured; }

    MeasuredCanvas measured;
};

FakeScreen PrimaryScreen(UINT dpi) {
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, at 144 dpi 10. The one value is used for both
    // axes.
    const Single twipsPerPixel = ToSingle(kTwipsPerInch / dpi);
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), twipsPerPixel, twipsPerPixel};
}

// A segment's two ends in one key, for keeping each once.
std::uint64_t SegmentKey(POINT from, POINT to) {
    // The cut to 16 bits comes before the widening, so -1 becomes 0xFFFF and does not spill ones
    // into the other three parts. Keys tell segments apart while coordinates stay within a span of
    // 65,536 pixels; the same segment drawn from its other end has another key.
    const auto part = [](LONG value) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(value)); };
    return part(from.x) | part(from.y) << 16 | part(to.x) << 32 | part(to.y) << 48;
}

}  // namespace

// Everything in the snapshot shares one coordinate system, so all of it must move together. The
// bounds are shifted as they are, not clipped to the screen again, and so keep framing the same
// piece of the face.
void Displace(FaceSnapshot& face, POINT offset) {
    const auto move = [offset](POINT& point) {
        point.x += offset.x;
        point.y += offset.y;
    };
    for (std::vector<POINT>& strokes : face.strokes) {
        std::for_each(strokes.begin(), strokes.end(), move);
    }
    std::for_each(face.marks.begin(), face.marks.end(), move);
    for (FaceSnapshot::Label& label : face.labels) {
        move(label.at);
    }
    std::for_each(std::begin(face.corners), std::end(face.corners), move);
    OffsetRect(&face.box, offset.x, offset.y);
    OffsetRect(&face.bounds, offset.x, offset.y);
}

void ReportLabels(int argc, wchar_t** argv, const FaceSnapshot& face) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::wcscmp(argv[i], L"--labels") == 0) {
            if (FILE* file = _wfopen(argv[i + 1], L"w")) {
                std::fprintf(file, "labels %zu\n", face.labels.size());
                std::fclose(file);
            }
        }
    }
}

std::vector<std::pair<int, std::wstring>> FieldsOf(int argc, wchar_t** argv) {
    std::vector<std::pair<int, std::wstring>> fields;
    // Stopping one short of the end leaves a value after every option looked at; an option
    // standing last is ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        const wchar_t* equals = std::wcschr(argv[i + 1], L'=');
        if (std::wcscmp(argv[i], L"--set") == 0 && equals != nullptr) {
            // wcstol stops at the equals sign, so "12=3.5" gives 12 and "3.5". Only the first
            // equals sign divides: "12=a=b" keeps "a=b" as its text, and "12=" gives an empty one.
            fields.emplace_back(std::wcstol(argv[i + 1], nullptr, 10), equals + 1);
            ++i;
        }
    }
    return fields;
}

// Members are built in the order declared: the platform's canvas needs the font, and the program
// needs the platform. Keep that order.
struct DrawnFace::Core {
    Core() : font(LabelFont(ScreenDpi())), platform(PrimaryScreen(ScreenDpi()), font), program(platform) {}

    Single Twips(LONG pixel) const { return ToSingle(pixel * static_cast<double>(platform.screen.twipsPerPixelX)); }

    HFONT font;
    MeasuredPlatform platform;
    Program program;
    HPEN pens[3] = {CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT)),
                    CreatePen(PS_SOLID, 2, GetSysColor(COLOR_BTNTEXT)), CreatePen(PS_SOLID, 1, kMarkColour)};
};

DrawnFace::DrawnFace(const std::vector<std::pair<int, std::wstring>>& fields) : core_(std::make_unique<Core>()) {
    Program& program = core_->program;
    program.Start();
    for (const auto& [control, text] : fields) {
        program.FieldEdited(control, Narrow(text));
    }
    // One click on the button applies all the fields together, after the last has been typed.
    if (!fields.empty()) {
        program.Clicked(FormId::Dialog, kCommand2);
    }
    program.MirrorWindows();
}

// Defined here, where Core is complete, because unique_ptr needs the whole type to delete it.
DrawnFace::~DrawnFace() = default;

FaceSnapshot DrawnFace::Snapshot() const {
    const MeasuredCanvas& canvas = core_->platform.measured;
    FaceSnapshot face;
    // One set for each pen: a segment drawn with both pens is kept under both.
    std::unordered_set<std::uint64_t> kept[2];
    std::size_t pen = 0;
    for (const RecordingCanvas::Call& call : canvas.Calls()) {
        switch (call.kind) {
            case RecordingCanvas::Call::PenWidth:
                // The width holds for the lines recorded after it, so the calls must be read in
                // order; lines before any width count as thin.
                pen = call.pen >= 2 ? 1 : 0;
                break;
            case RecordingCanvas::Call::Line: {
                const POINT from{canvas.ToPixelsX(call.x1), canvas.ToPixelsY(call.y1)};
                const POINT to{canvas.ToPixelsX(call.x2), canvas.ToPixelsY(call.y2)};
                // Ticks less than a pixel apart can round to the same segment, which is then
                // stored once.
                if (kept[pen].insert(SegmentKey(from, to)).second) {
                    face.strokes[pen].push_back(from);
                    face.strokes[pen].push_back(to);
                }
                break;
            }
            case RecordingCanvas::Call::Print:
                face.labels.push_back(
                    {{canvas.ToPixelsX(call.x1), canvas.ToPixelsY(call.y1)}, Widen(canvas.TextOf(call))});
                break;
        }
    }
    std::unordered_set<std::uint64_t> keptMarks;
    for (const LineControl& mark : core_->program.MarkLines()) {
        const POINT from{canvas.ToPixelsX(mark.x1), canvas.ToPixelsY(mark.y1)};
        const POINT to{canvas.ToPixelsX(mark.x2), canvas.ToPixelsY(mark.y2)};
        // Visibility is tested first, so a hidden mark cannot take the key of a visible one on the
        // same pixels.
        if (mark.visible && keptMarks.insert(SegmentKey(from, to)).second) {
            face.marks.push_back(from);
            face.marks.push_back(to);
        }
    }
    // The corners' box with the outline's reach; right and bottom are its last column and row.
    RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    // The box starts inside out, so the first corner sets all four sides.
    for (int i = 0; i < 4; ++i) {
        const PointL& corner = core_->platform.shape[static_cast<std::size_t>(i)];
        face.corners[i] = {corner.x, corner.y};
        box = {std::min<LONG>(box.left, corner.x), std::min<LONG>(box.top, corner.y),
               std::max<LONG>(box.right, corner.x), std::max<LONG>(box.bottom, corner.y)};
    }
    const int width = core_->platform.screen.widthPixels;
    const int height = core_->platform.screen.heightPixels;
    face.box = {box.left - kOutlineReach, box.top - kOutlineReach, box.right + kOutlineReach,
                box.bottom + kOutlineReach};
    // On a screen 1920 wide, a box from -40 to 500 becomes 0 to 500. One wholly outside, from -300
    // to -50, shrinks to 0 to 0, and Paint returns at once for such an area.
    face.bounds = {std::clamp<LONG>(face.box.left, 0, width), std::clamp<LONG>(face.box.top, 0, height),
                   std::clamp<LONG>(face.box.right, 0, width), std::clamp<LONG>(face.box.bottom, 0, height)};
    return face;
}

void DrawnFace::Press(POINT at, int shift) {
    core_->program.PointerDown(kLeftButton, shift, core_->Twips(at.x), core_->Twips(at.y));
    // Without this the platform's shape could lag behind the input, and the next Snapshot would
    // read it.
    core_->program.MirrorWindows();
}

void DrawnFace::Move(POINT at, int buttons, int shift) {
    core_->program.PointerMove(buttons, shift, core_->Twips(at.x), core_->Twips(at.y));
    core_->program.MirrorWindows();
}

void DrawnFace::Release(POINT at, int shift) {
    core_->program.PointerUp(kLeftButton, shift, core_->Twips(at.x), core_->Twips(at.y));
    core_->program.MirrorWindows();
}

void DrawnFace::Key(bool down, int keyCode, int shift) {
    if (down) {
        core_->program.KeyDown(keyCode, shift);
    } else {
        core_->program.KeyUp(keyCode, shift);
    }
    core_->program.MirrorWindows();
}

// The area is in the snapshot's own coordinates; offset and origin count only in the final copy.
// With area.left 100, offset 30 and origin 20 the copy lands at column 110.
void DrawnFace::Paint(HDC target, const FaceSnapshot& face, const RECT& area, POINT offset, POINT origin) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) {
        return;
    }
    if (buffer_ == nullptr || width > bufferWidth_ || height > bufferHeight_) {
        HDC screen = GetDC(nullptr);
        if (buffer_ != nullptr) {
            // SelectObject hands back the old bitmap, which can be deleted only once it is out of
            // the context. The font and text settings belong to the context and survive the
            // exchange.
            DeleteObject(SelectObject(buffer_, CreateCompatibleBitmap(screen, width, height)));
        } else {
            buffer_ = CreateCompatibleDC(screen);
            // Made to match the screen, since a new memory context holds a monochrome bitmap and
            // one matched to it would have no colours.
            SelectObject(buffer_, CreateCompatibleBitmap(screen, width, height));
            SelectObject(buffer_, core_->font);
            SetBkMode(buffer_, TRANSPARENT);
            SetTextColor(buffer_, GetSysColor(COLOR_BTNTEXT));
        }
        ReleaseDC(nullptr, screen);
        bufferWidth_ = width;
        bufferHeight_ = height;
    }
    const RECT whole{0, 0, width, height};
    FillRect(buffer_, &whole, GetSysColorBrush(COLOR_BTNFACE));
    // From here the face's coordinates can be used unchanged: with area.left 100, a point at 130
    // falls on column 30. The fill above works in the buffer's own coordinates and so comes before
    // it.
    SetViewportOrgEx(buffer_, -area.left, -area.top, nullptr);
    for (const FaceSnapshot::Label& label : face.labels) {
        TextOutW(buffer_, label.at.x, label.at.y, label.text.c_str(), static_cast<int>(label.text.size()));
    }
    const auto draw = [this](const std::vector<POINT>& segments, HPEN pen) {
        if (segments.empty()) {
            return;
        }
        // PolyPolyline wants the number of points in each line: six points make three lines of
        // two.
        const std::vector<DWORD> twos(segments.size() / 2, 2);
        SelectObject(buffer_, pen);
        PolyPolyline(buffer_, segments.data(), twos.data(), static_cast<DWORD>(twos.size()));
    };
    draw(face.strokes[0], core_->pens[0]);
    draw(face.strokes[1], core_->pens[1]);
    // Marks go last, over the ticks and labels they cross.
    draw(face.marks, core_->pens[2]);
    // The copy reads from 0, 0 in the buffer's coordinates, and the next call's fill counts on
    // them too.
    SetViewportOrgEx(buffer_, 0, 0, nullptr);
    BitBlt(target, area.left + offset.x - origin.x, area.top + offset.y - origin.y, width, height, buffer_, 0, 0,
           SRCCOPY);
}

}  // namespace ortelo::bench
