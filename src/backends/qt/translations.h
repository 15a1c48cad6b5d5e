#pragma once
// Qt's own texts (a field's context menu, the standard buttons) in the program's language.

class QCoreApplication;

namespace ortelo::qt {

// Loads the distribution's Russian translation of Qt's own texts, which the program's interface is in
// whatever the locale; without the translation installed, Qt's texts stay in English.
void LoadQtTranslations(QCoreApplication& application);

}  // namespace ortelo::qt
