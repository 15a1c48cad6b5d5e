#pragma once
// The running program: its shared state, its windows and the forms collection that ends the process when
// the last window is unloaded.

#include <vector>

#include "dialog/form2.h"
#include "platform/platform.h"
#include "ruler/form3.h"
#include "ruler/module1.h"
#include "shell/form7.h"

namespace ortelo {

class Program {
  public:
    explicit Program(Platform& platform);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The platform loads the start-up window and shows it when its load returns.
    void Start();

    void Load(FormId form);
    // Raises the form's close request and unload; a form already being unloaded is not unloaded again.
    void Unload(FormId form);

    // The loaded forms, in the order they were loaded.
    const std::vector<FormId>& Forms() const { return forms_; }

    Platform& platform;
    Module1 m;
    Form3 form3;
    Form2 form2;
    Form7 form7;

  private:
    WindowState& WindowOf(FormId form);

    std::vector<FormId> forms_;
    std::vector<FormId> unloading_;
};

}  // namespace ortelo
