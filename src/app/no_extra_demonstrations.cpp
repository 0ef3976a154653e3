#include "app/demonstration_table.h"

namespace mv {

const Demonstration* const extraDemonstrationList[] = {nullptr};

}  // namespace mv
