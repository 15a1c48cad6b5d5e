// What the program takes from its desktop: its command line and its own file, new processes, the locale's
// decimal separator, the notification icon and its events, popup menus and the warning box.

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSystemTrayIcon>

#include <cstdio>
#include <utility>

#include "app/program.h"
#include "backends/qt/qt_platform.h"
#include "backends/qt/ruler_window.h"
#include "backends/qt/tray_host_watch.h"

namespace ortelo::qt {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TrayEvent TrayEventOf(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            return TrayEvent::LeftPress;
        case QSystemTrayIcon::Context:
            return TrayEvent::RightPress;
        default:
            return TrayEvent::Other;
    }
}

}  // namespace

// The arguments are joined as one text, which the ruler reads as it reads a Windows command line.
std::string QtPlatform::CommandLineArgument() {
    const std::string line = arguments_.join(QLatin1Char(' ')).toStdString();
    const std::size_t start = line.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : line.substr(start);
}

char QtPlatform::DecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return DecimalSeparatorOf(point.isEmpty() ? 0 : point.at(0).unicode());
}

std::string QtPlatform::AppFolder() {
    return QFileInfo(ownPath_).absolutePath().toStdString();
}

std::string QtPlatform::ExeName() {
    return QFileInfo(ownPath_).completeBaseName().toStdString();
}

Platform::Version QtPlatform::AppVersion() {
    return {ORTELO_VERSION_MAJOR, ORTELO_VERSION_MINOR, ORTELO_VERSION_PATCH};
}

std::string QtPlatform::UpperCase(std::string_view text) {
    return Text(text).toUpper().toStdString();
}

std::string QtPlatform::OwnFileAsNamed() {
    return AppFolder() + "\\" + UpperCase(ExeName()) + ".EXE";
}

// The ruler names its own file as Windows spells it: folder, "\", the name in capitals, ".EXE". Here that
// name stands for this program's file, which has no extension and whose name keeps its case.
bool QtPlatform::FileExists(const std::string& path) {
    const QString file = path == OwnFileAsNamed() ? ownPath_ : QString::fromStdString(path);
    return QFileInfo(file).isFile();
}

// The argument goes to the program as it is, with no shell in between.
void QtPlatform::StartSelf(const std::string& argument) {
    QProcess::startDetached(ownPath_, {QString::fromStdString(argument)});
}

void QtPlatform::ShowWarning(std::string_view text, std::string_view title) {
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Warning, Text(title), Text(text), QMessageBox::Ok, owner);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    // As a closed message box gives the activation back to its owner on Windows; an X window manager
    // need not.
    if (owner != nullptr && owner->isVisible()) {
        owner->activateWindow();
    }
}

// A ruler hidden with no notification area to show it again from would be out of reach.
bool QtPlatform::TrayAvailable() {
    return tray_ != nullptr && QSystemTrayIcon::isSystemTrayAvailable();
}

int QtPlatform::PopupMenu(FormId, const Menu& menu) {
    QMenu popup;
    std::vector<QAction*> actions;
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        if (item.caption == "-") {
            actions.push_back(popup.addSeparator());
            continue;
        }
        QAction* action = popup.addAction(Text(item.caption));
        // Only a checked item takes the check box, so an unchecked one looks as it does on Windows.
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
        actions.push_back(action);
    }
    QAction* chosen = popup.exec(QCursor::pos());
    const auto found = std::find(actions.begin(), actions.end(), chosen);
    return chosen == nullptr || found == actions.end() ? -1 : static_cast<int>(found - actions.begin());
}

void QtPlatform::TrayAdd(std::string_view tip) {
    if (!QSystemTrayIcon::isSystemTrayAvailable() && !trayMissingSaid_) {
        trayMissingSaid_ = true;
        std::fputs("ortelo: no notification area on this desktop; the ruler cannot be hidden until one appears\n",
                   stderr);
    }
    if (tray_ == nullptr) {
        tray_.reset(new QSystemTrayIcon(icon_));
        QObject::connect(tray_.get(), &QSystemTrayIcon::activated, tray_.get(),
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             const TrayEvent event = TrayEventOf(reason);
                             Dispatch([this, event] { program_->TrayNotify(event); });
                         });
        WatchTrayHost();
    }
    tray_->setToolTip(Text(tip));
    // Shown also where no notification area is yet: one that appears later takes the icon.
    tray_->show();
}

// The watch goes with the icon.
void QtPlatform::WatchTrayHost() {
    new TrayHostWatch(tray_.get(), [this] { Dispatch([this] { program_->TrayLost(); }); });
}

void QtPlatform::TrayDelete() {
    if (tray_ == nullptr) {
        return;
    }
    // The icon's own event may be what removes it: it is deleted, and so hidden, once that event is over.
    // Hiding it now would delete the X window whose mouse handler is still running.
    tray_.reset();
}

}  // namespace ortelo::qt
