/*
 * Checks a running ruler from outside its process: its window shape, the state of its dialog's
 * buttons, and, without any window, the angle a turning drag should leave. The dispatcher matches
 * the command word and argument count, parses the numbers into one array and hands it to a helper
 * that prints its findings to standard output. A false verdict means the check failed, while an
 * empty one lets the caller try its other commands.
 */
#include "interaction_commands.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <iostream>
#include <string>

#include "arguments.h"
#include "geometry.h"
#include "probe.h"
#include "turning.h"

namespace e2e {
namespace {

constexpr UINT kAnswerMs = 5000;

float Single(double value) {
    return static_cast<float>(value);
}

bool ExpectRegion(const double* n) {
    HWND ruler = FindWindowW(kRulerClass, nullptr);
    if (ruler == nullptr) {
        std::cout << "FAIL no ruler\n";
        return false;
    }
    // The command line gives scale, length, width, x, y, angle; Placement wants length, width,
    // angle, x, y, scale, hence the shuffled indices.
    const Placement placement{Single(n[1]), Single(n[2]), Single(n[5]), Single(n[3]), Single(n[4]), Single(n[0])};
    return RegionEqualsPolygon(ruler, CornerPixels(placement), std::cout);
}

bool PrintTurnedAngle(const double* n) {
    const std::optional<float> angle =
        TurnedAngle({Single(n[0]), Single(n[1]), Single(n[2]), Single(n[3]), Single(n[4]), Single(n[5]), Single(n[6])});
    if (!angle) {
        std::cout << "FAIL a press straight above or below the vertex gives no turn\n";
        return false;
    }
    // In full, so that the field's 7 digits can be worked out from the very value the program holds.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", static_cast<double>(*angle));
    std::cout << text << '\n';
    return true;
}

bool PrintChecks(int count, wchar_t** ids) {
    HWND dialog = FindWindowW(kParamsClass, nullptr);
    if (dialog == nullptr) {
        std::cout << "FAIL no parameters dialog\n";
        return false;
    }
    bool found = true;
    for (int i = 0; i < count; ++i) {
        HWND button = GetDlgItem(dialog, static_cast<int>(std::wcstol(ids[i], nullptr, 10)));
        DWORD_PTR state = 0;
        // A button that gives no answer in time is reported like a missing one, and the loop still
        // goes on to the rest.
        if (button == nullptr || !SendMessageTimeoutW(button, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &state)) {
            std::cout << "FAIL no button " << Utf8(ids[i]) << " in the dialog\n";
            found = false;
            continue;
        }
        std::cout << Utf8(ids[i]) << '=' << (state == BST_CHECKED ? 1 : 0) << '\n';
    }
    return found;
}

}  // namespace

std::optional<bool> RunInteractionCommand(int argc, wchar_t** argv) {
    const std::wstring command = argc > 0 ? argv[0] : L"";
    double n[7];
    // The count includes the command word, and n is read only once parsing has succeeded.
    if (command == L"expect-region-twips" && argc == 7 && ParseNumbers(argv + 1, 6, n) && n[0] > 0) {
        return ExpectRegion(n);
    }
    if (command == L"turn-angle" && argc == 8 && ParseNumbers(argv + 1, 7, n)) {
        return PrintTurnedAngle(n);
    }
    if (command == L"checks" && argc >= 2) {
        return PrintChecks(argc - 1, argv + 1);
    }
    return std::nullopt;
}

}  // namespace e2e
