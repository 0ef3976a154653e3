// The three free-particle Demonstrations in menu order, ending with nullptr.
#pragma once
#include "run/demonstration.h"

namespace mv::free {

extern const run::Demonstration* const freeDemonstrationList[];

}  // namespace mv::free
