// The Demonstrations each module contributes, each list ending with nullptr. The extra list is
// empty in the program; the tests link their own with a test Demonstration in it.
#pragma once
#include "app/demonstration.h"

namespace mv {

extern const Demonstration* const freeDemonstrationList[];
extern const Demonstration* const boundDemonstrationList[];
extern const Demonstration* const extraDemonstrationList[];

}  // namespace mv
