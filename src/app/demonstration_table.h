// The table of all Demonstrations: each family contributes its list, each ending with nullptr.
// The extra list is empty in the program; the tests link their own with a test Demonstration.
#pragma once
#include <cstdint>

#include "run/demonstration.h"

namespace mv::app {

extern const run::Demonstration* const extraDemonstrationList[];

// All Demonstrations that exist, in menu order; nullptr when a name or command is unknown.
const run::Demonstration* findDemonstrationByName(const char* renderName);
const run::Demonstration* findDemonstrationByCommand(std::uint32_t command);
int demonstrationCount();
const run::Demonstration& demonstrationAt(int index);


}  // namespace mv::app
