// The six bound-state Demonstrations in menu order, ending with nullptr.
#pragma once
#include "run/demonstration.h"

namespace mv::bound {

extern const run::Demonstration* const boundDemonstrationList[];

struct BoundVariant;
// The variant a bound Demonstration draws with; nullptr for any other Demonstration.
const BoundVariant* boundVariantOf(const run::Demonstration* demo);

}  // namespace mv::bound
