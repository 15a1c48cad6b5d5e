/*
 * Loads Qt's own catalogue and parents the translator to the application, which then owns it; a
 * failed load installs nothing and frees the translator.
 */
#include "backends/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace ortelo::qt {

void LoadQtTranslations(QCoreApplication& application) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        translator->setParent(&application);
        QCoreApplication::installTranslator(translator.release());
    }
}

}  // namespace ortelo::qt
