#pragma once
// The real program on the Qt backend, started as main() starts it, with no event loop of its own: a test
// sends the events and looks at the widgets.

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "app/program.h"
#include "backends/qt/dialog_window.h"
#include "backends/qt/qt_platform.h"

namespace ortelo::qt {

struct StartedProgram {
    explicit StartedProgram(QStringList arguments = {}) : platform(std::move(arguments)), program(platform) {
        platform.Attach(program);
        platform.Dispatch([this] { program.Start(); });
    }

    // Shows the dialog and makes it the active window, as the user's Parameters command does.
    void ShowDialog() {
        platform.Dispatch([this] { program.form2.MnuFilePar_Click(); });
        QApplication::processEvents();
    }

    template <typename Widget>
    Widget* Control(int id) const {
        return qobject_cast<Widget*>(platform.dialog()->Control(id));
    }

    QtPlatform platform;
    Program program;
};

// Runs `look` on the popup or modal window that `open` brings up, then closes it as Esc would, so a test of
// a nested loop returns.
inline void WhileOpen(const std::function<void()>& open, const std::function<void(QWidget&)>& look) {
    bool looked = false;
    QTimer timer;  // a window that never comes up leaves no timer behind for a later test
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* window = QApplication::activePopupWidget();
        if (window == nullptr) {
            window = QApplication::activeModalWidget();
        }
        if (window != nullptr) {
            look(*window);
            looked = true;
            window->close();
        }
    });
    timer.start(0);
    open();
    EXPECT_TRUE(looked) << "no popup or modal window came up";
}

}  // namespace ortelo::qt
