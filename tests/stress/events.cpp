#include "events.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace ortelo::stress {

const std::vector<ScreenChoice> kScreens = {
    {1920, 1080, 15, 15}, {1280, 1024, 15, 15},     {3840, 2160, 10, 10},
    {800, 600, 15, 15},   {2560, 1440, 7.5f, 7.5f}, {1366, 768, ToSingle(1440.0 / 168), ToSingle(1440.0 / 168)},
    {1920, 1200, 15, 12},  // unequal twips per pixel along the two axes
};

namespace {

// Below(N) stays under N, so the index is in range, and N follows the table when it grows. An
// entry listed twice is drawn twice as often.
template <typename T, std::size_t N>
const T& Pick(ChoiceSource& source, const std::array<T, N>& choices) {
    return choices[source.Below(N)];
}

// Texts that have broken number readers before: huge, tiny, malformed, exponents, radix prefixes, NULs.
const std::array<std::string, 30> kTexts = {
    "",
    "0",
    "5",
    "10",
    "12.5",
    "2,5",
    "-3",
    "400",
    "-400",
    "360",
    "99999999",
    "999999999999999999999999999999999999999",  // 39 nines: beyond a Single
    "5.558875E+075",                            // a digit typed behind a shown exponent
    "1E999",
    "-1E39",
    "3.4E38",
    "-3.4028235E38",
    "1E-45",
    "1E-300",
    "&HFFFF",
    "&H7FFFFFFF",
    "&HFFFFFFFFF",
    std::string("12\0"
                "3",
                4),
    "--5",
    "1.2.3",
    ".5-",
    "-",
    ".",
    " 1 2\t3\n",
    "abc",
};

// Characters a user can type or paste: digits, signs, points, commas, letters, blanks, controls, a NUL, and
// what other keyboards and documents bring in UTF-8: Cyrillic, full-width digits, the minus sign, an Arabic
// decimal separator, a no-break space.
const std::array<std::string, 38> kCharacters = {
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "-",
    ".",
    ",",
    "e",
    "E",
    "d",
    "D",
    "&",
    "H",
    "h",
    "O",
    "+",
    " ",
    "\t",
    "\n",
    "/",
    "x",
    "\b",
    std::string(1, '\0'),
    "ж",
    "Б",
    "１",
    "２",
    "．",
    "−",
    "٫",
    "\u00a0",
    "\u2009",
};

std::string RandomText(ChoiceSource& source) {
    switch (source.Below(4)) {
        case 0:
            return Pick(source, kTexts);
        case 1: {
            std::string text;
            const std::uint32_t length = source.Below(12);
            for (std::uint32_t i = 0; i < length; ++i) {
                text += Pick(source, kCharacters);
            }
            return text;
        }
        case 2: {
            std::string digits(1 + source.Below(45), '9');
            if (source.Below(2) == 0) {
                digits.insert(source.Below(static_cast<std::uint32_t>(digits.size())), ".");
            }
            return digits;
        }
        default:
            // A long paste, up to 10,000 characters: the malformed tail lies far beyond any fixed buffer.
            return "5" + std::string(source.Below(9998), '0') + (source.Below(2) == 0 ? "--5" : "");
    }
}

// Mostly on the screen, sometimes far off it, rarely at the ends of what a Single holds.
Single RandomPosition(ChoiceSource& source, Single extent) {
    switch (source.Below(16)) {
        case 0:
            // Below gives 0 to 2000000, so the result runs from -15000000 to 15000000 in steps of
            // 15.
            return ToSingle((static_cast<double>(source.Below(2000001)) - 1000000) * 15);
        case 1:
            // Exactly on an edge, where a comparison off by one would show.
            return source.Below(2) == 0 ? 0 : extent;
        default:
            // Ten-thousandths of the extent with both ends included: 5000 of an extent of 28800
            // gives 14400.
            return ToSingle(static_cast<double>(source.Below(10001)) / 10000 * extent);
    }
}

// Up to three monitors beside the primary: touching it on any side, apart from it by a gap, above or left of it
// (negative offsets), of any size, some reporting their physical size.
std::vector<FakeMonitor> RandomMonitors(ChoiceSource& source, const ScreenChoice& primary) {
    constexpr std::array<std::array<int, 2>, 6> kSizes = {
        {{1920, 1080}, {1280, 1024}, {3840, 2160}, {800, 600}, {1080, 1920}, {2560, 1080}}};
    std::vector<FakeMonitor> monitors(source.Below(4));
    for (FakeMonitor& monitor : monitors) {
        const auto& size = Pick(source, kSizes);
        const int width = size[0];
        const int height = size[1];
        const int gap = source.Below(3) == 0 ? static_cast<int>(source.Below(500)) : 0;
        const int along = static_cast<int>(source.Below(2001)) - 1000;
        switch (source.Below(4)) {
            case 0:
                monitor = {primary.width + gap, along, width, height};
                break;
            case 1:
                monitor = {-width - gap, along, width, height};
                break;
            case 2:
                monitor = {along, -height - gap, width, height};
                break;
            default:
                monitor = {along, primary.height + gap, width, height};
                break;
        }
        if (source.Below(2) == 0) {
            monitor.widthMillimetres = static_cast<Long>(100 + source.Below(1000));
            monitor.heightMillimetres = static_cast<Long>(100 + source.Below(600));
        }
    }
    return monitors;
}

constexpr std::array<Integer, 3> kButtons = {1, 2, 4};
// The keys the handlers look at and some they do not: Backspace, Enter, Shift, Ctrl, Alt, Esc, arrows, R, A,
// F1, and codes no keyboard sends.
constexpr std::array<Integer, 16> kKeys = {13, 16, 37, 38, 39, 40, 82, 13, 16, 8, 17, 18, 27, 65, 112, -1};

}  // namespace

Event DrawEvent(ChoiceSource& source, Single screenWidth, Single screenHeight) {
    Event event;
    // Pointer events come most often, as they do from a real hand.
    constexpr std::array<Event::Kind, 32> kKinds = {
        Event::Press, Event::Press,       Event::Press,     Event::Release,   Event::Release, Event::Release,
        Event::Move,  Event::Move,        Event::Move,      Event::Move,      Event::Move,    Event::Move,
        Event::Move,  Event::Move,        Event::KeyDown,   Event::KeyDown,   Event::KeyDown, Event::KeyUp,
        Event::KeyUp, Event::DoubleClick, Event::RulerMenu, Event::RulerMenu, Event::Tray,    Event::Type,
        Event::Type,  Event::Paste,       Event::Paste,     Event::Validate,  Event::Apply,   Event::Ok,
        Event::Unit,  Event::Mode,
    };
    const std::uint32_t rare = source.Below(128);
    event.kind = rare < 2 ? Event::Screen : rare == 2 ? Event::Close : Pick(source, kKinds);
    event.x = RandomPosition(source, screenWidth);
    event.y = RandomPosition(source, screenHeight);
    const auto shift = [&source] { return static_cast<Integer>(source.Below(3) == 0 ? source.Below(8) : 0); };
    switch (event.kind) {
        case Event::Press:
        case Event::Release:
            event.a = Pick(source, kButtons);
            event.b = shift();
            event.c = static_cast<Integer>(source.Below(8) == 0 ? 1 : 0);
            break;
        case Event::Move:
            event.b = shift();
            break;
        case Event::KeyDown:
        case Event::KeyUp:
            event.a = Pick(source, kKeys);
            event.b = shift();
            break;
        case Event::RulerMenu:
            event.a = static_cast<Integer>(static_cast<int>(source.Below(15)) - 1);
            break;
        case Event::Tray:
            event.a = static_cast<Integer>(source.Below(3));
            event.b = static_cast<Integer>(static_cast<int>(source.Below(7)) - 1);
            break;
        case Event::Type:
        case Event::Paste:
            event.a = static_cast<Integer>(source.Below(6));
            if (event.a == 5 && source.Below(2) == 0) {
                event.text = std::to_string(1 + source.Below(999));  // scales 1..999
            } else {
                event.text = RandomText(source);
            }
            if (event.kind == Event::Type) {
                event.text.resize(std::min<std::size_t>(event.text.size(), 64));  // a hand types no novel
            }
            break;
        case Event::Validate:
            event.a = static_cast<Integer>(source.Below(5));
            break;
        case Event::Unit:
            event.a = static_cast<Integer>(source.Below(6));
            break;
        case Event::Mode:
            event.a = static_cast<Integer>(source.Below(2));
            break;
        case Event::Close:
            // The ruler alone mostly: the dialog's close ends the program, and the next event meets a new one.
            event.a = static_cast<Integer>(source.Below(4) == 0 ? 1 : 0);
            break;
        case Event::Screen:
            event.a = static_cast<Integer>(source.Below(static_cast<std::uint32_t>(kScreens.size())));
            event.monitors = RandomMonitors(source, kScreens[static_cast<std::size_t>(event.a)]);
            break;
        default:
            break;
    }
    return event;
}

std::string Describe(const Event& event) {
    static constexpr const char* kNames[] = {"Press",     "Release", "Move", "DoubleClick", "KeyDown",  "KeyUp",
                                             "RulerMenu", "Tray",    "Type", "Paste",       "Validate", "Apply",
                                             "Ok",        "Unit",    "Mode", "Screen",      "Close"};
    std::ostringstream line;
    line.precision(9);
    line << kNames[event.kind] << " a=" << event.a << " b=" << event.b << " c=" << event.c << " x=" << event.x
         << " y=" << event.y;
    if (!event.text.empty()) {
        line << " text=\"";
        for (const char ch : event.text.substr(0, 60)) {
            if (ch >= 32 && ch < 127) {
                line << ch;
            } else {
                line << "\\x" << std::hex << std::setw(2) << std::setfill('0') << (static_cast<unsigned>(ch) & 0xFF)
                     << std::dec << std::setfill(' ');
            }
        }
        line << (event.text.size() > 60 ? "...(" + std::to_string(event.text.size()) + " chars)" : "") << '"';
    }
    for (const FakeMonitor& monitor : event.monitors) {
        line << " monitor=" << monitor.left << ',' << monitor.top << ',' << monitor.widthPixels << 'x'
             << monitor.heightPixels << ',' << monitor.widthMillimetres << 'x' << monitor.heightMillimetres << "mm";
    }
    return line.str();
}

}  // namespace ortelo::stress
