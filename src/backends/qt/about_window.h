#pragma once
// The About box: made each time it is loaded, its texts handed on by the core, shown modal, destroyed when
// unloaded.

#include <QDialog>

namespace ortelo::qt {

class QtPlatform;

class AboutWindow final : public QDialog {
  public:
    explicit AboutWindow(QtPlatform& platform);

  protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Close();

    QtPlatform& platform_;
};

}  // namespace ortelo::qt
