// The six bound-state Demonstrations in menu order, ending with nullptr.
#pragma once
#include "run/demonstration.h"

namespace mv::bound {

extern const run::Demonstration* const boundDemonstrationList[];

}  // namespace mv::bound
