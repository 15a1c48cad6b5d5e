// Qt's own texts are in the interface's language too: a field's context menu is the one a user meets first.

#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

#include "dialog/form2_layout.h"
#include "tests/qt/started_program.h"

namespace ortelo::qt {
namespace {

TEST(QtTranslationsTest, AFieldsContextMenuIsInRussian) {
    StartedProgram started;
    started.ShowDialog();
    const std::unique_ptr<QMenu> menu(started.Control<QLineEdit>(kText1)->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    EXPECT_EQ(texts, (QStringList{"&Отменить действие\tCtrl+Z", "&Повторить действие\tCtrl+Y", "&Вырезать\tCtrl+X",
                                  "&Копировать\tCtrl+C", "В&ставить\tCtrl+V", "Удалить", "Выделить всё\tCtrl+A"}));
}

}  // namespace
}  // namespace ortelo::qt
