// The six bound-state Demonstrations in menu order, ending with nullptr.
#pragma once
#include "run/demonstration.h"

namespace mv {

extern const Demonstration* const boundDemonstrationList[];

}  // namespace mv
