#include "app/demonstration_lists.h"

namespace mv {

const Demonstration* const boundDemonstrationList[] = {nullptr};

}  // namespace mv
