#include "app/demonstration_lists.h"

namespace mv {

const Demonstration* const freeDemonstrationList[] = {nullptr};

}  // namespace mv
