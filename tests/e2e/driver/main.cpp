// e2e_driver: looks at a running Ortelo.exe from outside, for the end-to-end tests under Wine.
//
//   e2e_driver [--desktop NAME] COMMAND ...
//     launch EXE [ARGUMENT]          start EXE with exactly the command line "EXE" ARGUMENT
//     wait-ruler SECONDS             wait until the ruler is shown and shaped
//     window ruler|params            caption, flags and place of the ruler or the parameters dialog
//     texts ID...                    the dialog's control texts, "ID=text" per line, in UTF-8
//     region                         the ruler's shape: bounding box and rectangles
//     expect-region WxH TPP ANGLE    the shape equals the start polygon on a WxH pixel screen
//     expect-face PGM WxH TPP ANGLE  the screenshot shows the start face of that ruler
//     and the commands of dialog_commands.h, dialog_look.h, display_commands.h, interaction_commands.h,
//     refusal_commands.h and shell_commands.h
//
// Exit status: 0 when the check holds, 1 when it does not, 2 for a wrong command line.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "dialog_commands.h"
#include "dialog_look.h"
#include "display_commands.h"
#include "face_check.h"
#include "geometry.h"
#include "gray_image.h"
#include "interaction_commands.h"
#include "probe.h"
#include "refusal_commands.h"
#include "shell_commands.h"

namespace {

using e2e::Placement;

constexpr int kPass = 0;
constexpr int kFail = 1;
constexpr int kUsage = 2;

int Usage() {
    std::cerr << "usage: e2e_driver [--desktop NAME] launch EXE [ARGUMENT] | wait-ruler SECONDS |\n"
                 "       window ruler|params | texts ID... | region | expect-region WxH TPP ANGLE |\n"
                 "       expect-face PGM WxH TPP ANGLE |\n"
                 "       the commands of dialog_commands.h, dialog_look.h, display_commands.h,\n"
                 "       interaction_commands.h, refusal_commands.h and shell_commands.h\n";
    return kUsage;
}

bool ParsePlacement(wchar_t** args, Placement& placement) {
    int width = 0;
    int height = 0;
    if (std::swscanf(args[0], L"%dx%d", &width, &height) != 2) {
        return false;
    }
    wchar_t* end = nullptr;
    const float tpp = std::wcstof(args[1], &end);
    if (*end != 0 || tpp <= 0) {
        return false;
    }
    // Read as a Double and stored as a Single, as the ruler reads its command line.
    const float angle = static_cast<float>(std::wcstod(args[2], &end));
    if (*end != 0) {
        return false;
    }
    placement = e2e::StartPlacement(width, height, tpp, angle);
    return true;
}

HWND Find(const wchar_t* windowClass) {
    HWND window = FindWindowW(windowClass, nullptr);
    if (!window) {
        std::cout << "FAIL no window of class " << e2e::Utf8(windowClass) << '\n';
    }
    return window;
}

int Launch(const std::wstring& exe, const std::wstring& argument) {
    std::wstring commandLine = L"\"" + exe + L"\"";
    if (!argument.empty()) {
        commandLine += L" " + argument;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::cout << "FAIL cannot start " << e2e::Utf8(exe) << ": error " << GetLastError() << '\n';
        return kFail;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return kPass;
}

int WaitRuler(const wchar_t* seconds) {
    const DWORD timeoutMs = static_cast<DWORD>(std::wcstoul(seconds, nullptr, 10) * 1000);
    if (!e2e::WaitForRuler(timeoutMs)) {
        std::cout << "FAIL no shaped ruler window within " << timeoutMs / 1000 << " s\n";
        return kFail;
    }
    return kPass;
}

int WindowFacts(const wchar_t* windowClass) {
    HWND window = Find(windowClass);
    if (window) {
        e2e::PrintWindowFacts(window, std::cout);
    }
    return window ? kPass : kFail;
}

int Texts(int count, wchar_t** ids) {
    HWND dialog = Find(e2e::kParamsClass);
    if (!dialog) {
        return kFail;
    }
    int result = kPass;
    for (int i = 0; i < count; ++i) {
        std::wstring text;
        if (e2e::ControlText(dialog, std::wcstol(ids[i], nullptr, 10), text)) {
            std::cout << e2e::Utf8(ids[i]) << '=' << e2e::Utf8(text) << '\n';
        } else {
            std::cout << "FAIL no control " << e2e::Utf8(ids[i]) << " in the dialog\n";
            result = kFail;
        }
    }
    return result;
}

int Region() {
    HWND ruler = Find(e2e::kRulerClass);
    return ruler && e2e::PrintWindowRegion(ruler, std::cout) ? kPass : kFail;
}

int ExpectFace(const std::wstring& pgm, const Placement& placement) {
    const auto image = e2e::ReadPgm(pgm);
    if (!image) {
        std::cout << "FAIL cannot read the binary 8-bit PGM " << e2e::Utf8(pgm) << '\n';
        return kFail;
    }
    return e2e::CheckStartFace(*image, placement, std::cout) ? kPass : kFail;
}

int Run(int argc, wchar_t** argv) {
    if (argc < 1) {
        return Usage();
    }
    const std::wstring command = argv[0];
    Placement placement{};
    if (command == L"launch" && (argc == 2 || argc == 3)) {
        return Launch(argv[1], argc == 3 ? argv[2] : L"");
    }
    if (command == L"wait-ruler" && argc == 2) {
        return WaitRuler(argv[1]);
    }
    if (command == L"window" && argc == 2 &&
        (argv[1] == std::wstring(L"ruler") || argv[1] == std::wstring(L"params"))) {
        return WindowFacts(argv[1] == std::wstring(L"ruler") ? e2e::kRulerClass : e2e::kParamsClass);
    }
    if (command == L"texts" && argc >= 2) {
        return Texts(argc - 1, argv + 1);
    }
    if (command == L"region" && argc == 1) {
        return Region();
    }
    if (command == L"expect-region" && argc == 4 && ParsePlacement(argv + 1, placement)) {
        HWND ruler = Find(e2e::kRulerClass);
        return ruler && e2e::RegionEqualsPolygon(ruler, e2e::CornerPixels(placement), std::cout) ? kPass : kFail;
    }
    if (command == L"expect-face" && argc == 5 && ParsePlacement(argv + 2, placement)) {
        return ExpectFace(argv[1], placement);
    }
    if (const auto verdict = e2e::RunDialogCommand(argc, argv)) {
        return *verdict ? kPass : kFail;
    }
    if (const auto verdict = e2e::RunDialogLookCommand(argc, argv)) {
        return *verdict ? kPass : kFail;
    }
    if (const auto verdict = e2e::RunInteractionCommand(argc, argv)) {
        return *verdict ? kPass : kFail;
    }
    if (const auto verdict = e2e::RunRefusalCommand(argc, argv)) {
        return *verdict ? kPass : kFail;
    }
    if (const auto verdict = e2e::RunShellCommand(argc, argv)) {
        return *verdict ? kPass : kFail;
    }
    if (const auto verdict = e2e::RunDisplayCommand(argc, argv)) {
        return *verdict ? kPass : kFail;
    }
    return Usage();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Shapes and screenshots are in device pixels; a DPI-unaware reader would be shown scaled ones.
    SetProcessDPIAware();
    int first = 1;
    if (argc >= 3 && argv[1] == std::wstring(L"--desktop")) {
        // Inside Wine's virtual desktop the program's windows live on that desktop, not on the default one.
        // Wine's explorer makes the desktop as it starts, so it may take a moment to appear.
        HDESK desktop = nullptr;
        for (int tries = 0; !desktop && tries < 100; ++tries) {
            desktop = OpenDesktopW(argv[2], 0, FALSE, GENERIC_ALL);
            if (!desktop) {
                Sleep(100);
            }
        }
        if (!desktop || !SetThreadDesktop(desktop)) {
            std::cout << "FAIL cannot switch to the desktop " << e2e::Utf8(argv[2]) << '\n';
            return kFail;
        }
        first = 3;
    }
    return Run(argc - first, argv + first);
}
