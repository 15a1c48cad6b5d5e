// The widgets need their application object before any test makes one.
#include <QApplication>

#include <gtest/gtest.h>

#include "backends/qt/translations.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // No X server needed, also when ctest lists the tests.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen"))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ortelo::qt::LoadQtTranslations(application);  // as the program does
    return RUN_ALL_TESTS();
}
