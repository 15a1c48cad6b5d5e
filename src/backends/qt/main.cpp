#include <QApplication>

#include "app/program.h"
#include "backends/qt/command_options.h"
#include "backends/qt/display_platform.h"
#include "backends/qt/qt_platform.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = ortelo::qt::AnswerCommandOption(argc, argv)) {
        return *status;
    }
    ortelo::qt::ChooseDisplayPlatform();
    QApplication application(argc, argv);
    // The program ends when its last form is unloaded, not when its last window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList arguments = QApplication::arguments();  // without the options Qt took for itself
    arguments.removeFirst();
    ortelo::qt::QtPlatform platform(arguments);
    ortelo::Program program(platform);
    platform.Attach(program);
    platform.Dispatch([&program] { program.Start(); });
    return platform.Run();
}
