#include <QApplication>

#include "app/program.h"
#include "backends/qt/command_options.h"
#include "backends/qt/display_platform.h"
#include "backends/qt/qt_platform.h"
#include "backends/qt/translations.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = ortelo::qt::AnswerCommandOption(argc, argv)) {
        return *status;
    }
    ortelo::qt::ChooseDisplayPlatform();
    if (!ortelo::qt::DisplayReachable()) {
        return 1;
    }
    // Qt takes options of its own (-display, -platform, ...) from the arguments it is handed; the user's one
    // input is the angle, so Qt gets the program's name alone.
    int qtArgumentCount = 1;
    char* qtArguments[] = {argv[0], nullptr};
    QApplication application(qtArgumentCount, qtArguments);
    ortelo::qt::LoadQtTranslations(application);
    // The program ends when its last form is unloaded, not when its last window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    ortelo::qt::QtPlatform platform(arguments);
    ortelo::Program program(platform);
    platform.Attach(program);
    platform.Dispatch([&program] { program.Start(); });
    return platform.Run();
}
