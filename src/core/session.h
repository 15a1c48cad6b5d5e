#pragma once
// The running program as each of its windows sees it: the platform, the shared state and the forms
// collection. The program that owns the windows carries it out; a window reaches its peers only through this
// and through the references it is built with.

#include <vector>

#include "core/module1.h"
#include "core/platform.h"

namespace ortelo {

class Session {
  public:
    explicit Session(Platform& platformToUse) : platform(platformToUse) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    virtual void Load(FormId form) = 0;
    // Raises the form's close request and unload; a form already being unloaded is not unloaded again.
    virtual void Unload(FormId form) = 0;
    // Loads the form, shows it and returns once it has been unloaded.
    virtual void ShowModal(FormId form) = 0;
    // The loaded forms, in the order they were loaded.
    virtual const std::vector<FormId>& Forms() const = 0;
    // A form shown modal has not yet been closed: every other input of the program waits for it.
    virtual bool ModalShown() const = 0;

    Platform& platform;
    Module1 m{};  // each field zero until the forms' loads set it

  protected:
    ~Session() = default;
};

}  // namespace ortelo
