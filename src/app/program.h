#pragma once
// The running program: its shared state, its windows wired to each other, and the forms collection that ends
// the process when the last window is unloaded.

#include <vector>

#include "about/form7.h"
#include "core/mirror.h"
#include "core/platform.h"
#include "core/session.h"
#include "dialog/form2.h"
#include "ruler/form3.h"

namespace ortelo {

class Program final : public Session {
  public:
    explicit Program(Platform& platform);

    // The platform loads the start-up window and shows it when its load returns.
    void Start();

    void Load(FormId form) override;
    void Unload(FormId form) override;
    void ShowModal(FormId form) override;
    const std::vector<FormId>& Forms() const override { return forms_; }
    bool ModalShown() const override { return modalDepth_ > 0; }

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
