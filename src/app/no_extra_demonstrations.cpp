#include "app/demonstration_lists.h"

namespace mv {

const Demonstration* const extraDemonstrationList[] = {nullptr};

}  // namespace mv
