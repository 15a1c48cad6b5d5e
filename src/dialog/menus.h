#pragma once

#include "core/forms.h"
#include "core/platform.h"

namespace ortelo {

// Pops the menu up at the pointer and, once it has closed, runs the command of the item the user chose.
void PopUpMenu(Platform& platform, FormId owner, Menu& menu);

}  // namespace ortelo
