#pragma once
// The running program: its shared state, its windows wired to each other, and the forms collection that ends
// the process when the last window is unloaded.

#include <vector>

#include "about/form7.h"
#include "core/input.h"
#include "core/mirror.h"
#include "core/platform.h"
#include "core/session.h"
#include "dialog/form2.h"
#include "ruler/form3.h"

namespace ortelo {

class Program final : public Session, public Input {
  public:
    explicit Program(Platform& platform);

    // The platform loads the start-up window and shows it when its load returns.
    void Start();

    void Load(FormId form) override;
    void Unload(FormId form) override;
    void ShowModal(FormId form) override;
    const std::vector<FormId>& Forms() const override { return forms_; }
    bool ModalShown() const override { return modalDepth_ > 0; }

    void PointerDown(Integer button, Integer shift, Single x, Single y) override;
    void PointerUp(Integer button, Integer shift, Single x, Single y) override;
    void PointerDoubleClick(Single x, Single y) override;
    void PointerMove(Integer buttons, Integer shift, Single x, Single y) override;
    void KeyDown(Integer keyCode, Integer shift) override;
    void KeyUp(Integer keyCode, Integer shift) override;
    void Paint() override;
    void ScreenChanged() override;
    void TrayNotify(TrayEvent event) override;
    void TrayLost() override;
    void CloseRequested(FormId form) override;
    void Activated(FormId form) override;
    void Clicked(FormId form, int controlId) override;
    void FieldKeyPress(int controlId, Integer& key) override;
    void FieldEdited(int controlId, std::string_view text) override;
    void FieldLeaving(int controlId, bool& keep) override;
    Cursor CursorAt(Single x, Single y) const override;
    bool Dragging() const override;
    const std::vector<LineControl>& MarkLines() const override;
    const WindowShape& RulerWindow() const override;

    // Hands the platform what changed in the windows and controls since the last time; the platform asks for
    // it after every event it delivers.
    void MirrorWindows();

    Form3 form3;
    Form2 form2;
    Form7 form7;
    Mirror mirror;

  private:
    WindowState& WindowOf(FormId form);

    std::vector<FormId> forms_;
    std::vector<FormId> unloading_;
    int modalDepth_ = 0;
};

}  // namespace ortelo
