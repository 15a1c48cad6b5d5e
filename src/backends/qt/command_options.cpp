/*
 * Answers a lone --help or --version on standard output with exit status 0, and gives nullopt for
 * everything else.
 */
#include "backends/qt/command_options.h"

#include <iostream>
#include <string_view>

namespace ortelo::qt {

std::optional<int> AnswerCommandOption(int argc, const char* const* argv) {
    // argv[0] is the program's name, so 2 means one argument: "ortelo --help 30" has 3 and gets
    // nullopt.
    if (argc != 2) {
        return std::nullopt;
    }
    const std::string_view option = argv[1];
    if (option == "--version") {
        std::cout << "Ортело " << ORTELO_VERSION_MAJOR << '.' << ORTELO_VERSION_MINOR << '.' << ORTELO_VERSION_PATCH
                  << '\n';
        return 0;
    }
    if (option == "--help") {
        std::cout << "Использование: ortelo [УГОЛ]\n"
                     "Линейка на экране. УГОЛ в градусах поворачивает её против часовой стрелки.\n"
                     "  --help     эта справка\n"
                     "  --version  версия программы\n"
                     "Подробнее: man ortelo\n";
        return 0;
    }
    return std::nullopt;
}

}  // namespace ortelo::qt
