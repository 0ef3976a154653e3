// The window tests link the Demonstration table; when the test support brings no Demonstration
// of its own, this empty list stands in for it.
#include "app/demonstration_table.h"

namespace mv {

__attribute__((weak)) extern const run::Demonstration* const app::extraDemonstrationList[] = {nullptr};

}  // namespace mv
