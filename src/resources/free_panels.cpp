#include "resources/dialogs.h"

namespace mv {

// Placeholder templates until the panels are laid out.
const DialogTemplate dialog106 = {106, nullptr, "MS Sans Serif", 8, 480, 60, 198, 409, false, nullptr, 0};
const DialogTemplate dialog107 = {107, nullptr, "MS Sans Serif", 8, 480, 60, 198, 409, false, nullptr, 0};
const DialogTemplate dialog109 = {109, nullptr, "MS Sans Serif", 8, 480, 60, 198, 409, false, nullptr, 0};

}  // namespace mv
