#pragma once
// The parameters dialog: its controls from the design table, and the user's edits, keys and clicks back into
// the core.

#include <QDialog>

#include <array>
#include <map>

class QLineEdit;
class QLabel;
class QRadioButton;

namespace ortelo::qt {

class QtPlatform;

class DialogWindow final : public QDialog {
  public:
    explicit DialogWindow(QtPlatform& platform);

    // The control of that identifier of the design table, or nullptr.
    QWidget* Control(int controlId) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Build();
    QWidget* MakeField(int controlId, QWidget* parent);
    QWidget* MakeOption(int controlId, const QString& caption, QWidget* parent);
    QWidget* MakeButton(int controlId, const QString& caption, QWidget* parent);
    bool OnFieldKey(int controlId, QKeyEvent* event);
    void OnFieldLosingFocus(int controlId);
    void OnFieldEdited(int controlId, const QString& text);
    void Click(int controlId);

    QtPlatform& platform_;
    std::map<int, QWidget*> controls_;
    QWidget* lastFocus_ = nullptr;  // the control that had the focus when the dialog was last deactivated
    bool validating_ = false;
};

}  // namespace ortelo::qt
