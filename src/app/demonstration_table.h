// The table of all Demonstrations: each family contributes its list, each ending with nullptr.
// The program has only those; the tests register their own Demonstrations after them.
#pragma once
#include <cstdint>

#include "run/demonstration.h"

namespace mv::app {

// Adds the Demonstrations of the list (ending with nullptr) after the program's own; a later call
// replaces them, nullptr removes them. Made once at start, before the table is read.
void registerExtraDemonstrations(const run::Demonstration* const* list);

// All Demonstrations that exist, in menu order; nullptr when a name or command is unknown.
const run::Demonstration* findDemonstrationByName(const char* renderName);
const run::Demonstration* findDemonstrationByCommand(std::uint32_t command);
int demonstrationCount();
const run::Demonstration& demonstrationAt(int index);

}  // namespace mv::app
