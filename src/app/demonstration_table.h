// The table of all Demonstrations: each family contributes its list, each ending with nullptr.
// The extra list is empty in the program; the tests link their own with a test Demonstration.
#pragma once
#include <cstdint>

#include "run/demonstration.h"

namespace mv {

extern const Demonstration* const extraDemonstrationList[];

// All Demonstrations that exist, in menu order; nullptr when a name or command is unknown.
const Demonstration* findDemonstrationByName(const char* renderName);
const Demonstration* findDemonstrationByCommand(std::uint32_t command);
int demonstrationCount();
const Demonstration& demonstrationAt(int index);

// The nine names the render tool knows, whether built yet or not, in menu order.
extern const char* const demonstrationNames[9];

}  // namespace mv
