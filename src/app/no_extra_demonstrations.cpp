/*
 * Supplies an extra list holding only its end mark.
 */
#include "app/demonstration_table.h"

namespace mv::app {

const run::Demonstration* const extraDemonstrationList[] = {nullptr};

}  // namespace mv::app
