// The three free-particle Demonstrations in menu order, ending with nullptr.
#pragma once
#include "run/demonstration.h"

namespace mv {

extern const Demonstration* const freeDemonstrationList[];

}  // namespace mv
