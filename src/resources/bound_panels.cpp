#include "resources/dialogs.h"

namespace mv {

// Placeholder templates until the panels are laid out.
const DialogTemplate dialog108 = {108, nullptr, "MS Sans Serif", 8, 480, 60, 198, 409, false, nullptr, 0};
const DialogTemplate dialog110 = {110, nullptr, "MS Sans Serif", 8, 480, 60, 198, 409, false, nullptr, 0};
const DialogTemplate dialog111 = {111, nullptr, "MS Sans Serif", 8, 480, 60, 198, 409, false, nullptr, 0};
const DialogTemplate dialog112 = {112, nullptr, "MS Sans Serif", 8, 480, 60, 198, 409, false, nullptr, 0};
const DialogTemplate dialog113 = {113, nullptr, "MS Sans Serif", 8, 480, 60, 198, 409, false, nullptr, 0};
const DialogTemplate dialog114 = {114, nullptr, "MS Sans Serif", 8, 480, 60, 198, 409, false, nullptr, 0};

}  // namespace mv
