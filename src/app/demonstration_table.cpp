/*
 * Looks up and counts Demonstrations over three null-terminated lists, walked in a fixed order:
 * free, bound, then the registered extras. Both searches go through findFirst, so with a duplicate
 * name or command the earlier entry wins.
 */
#include <cstring>

#include "app/demonstration_table.h"
#include "bound/bound_demonstrations.h"
#include "free/free_demonstrations.h"

namespace mv::app {

namespace {
const run::Demonstration* const noDemonstrations[] = {nullptr};
const run::Demonstration* const* lists[] = {free::freeDemonstrationList, bound::boundDemonstrationList,
                                            noDemonstrations};

template <typename Match>
const run::Demonstration* findFirst(Match match) {
    for (const run::Demonstration* const* list : lists) {
        for (int k = 0; list[k] != nullptr; ++k) {
            if (match(*list[k])) return list[k];
        }
    }
    return nullptr;
}
}  // namespace

// Only the pointer is kept, so the list must outlive its use.
void registerExtraDemonstrations(const run::Demonstration* const* list) { lists[2] = list ? list : noDemonstrations; }

const run::Demonstration* findDemonstrationByName(const char* renderName) {
    return findFirst([renderName](const run::Demonstration& d) { return std::strcmp(d.renderName, renderName) == 0; });
}

// Command 0 marks an entry without a command and is never found.
const run::Demonstration* findDemonstrationByCommand(std::uint32_t command) {
    return findFirst([command](const run::Demonstration& d) { return d.command != 0 && d.command == command; });
}

int demonstrationCount() {
    int count = 0;
    for (const run::Demonstration* const* list : lists) {
        for (int k = 0; list[k] != nullptr; ++k) ++count;
    }
    return count;
}

// The index counts down across the lists: with 3 and 6 entries, index 4 gives the second list's
// second entry. An index out of range gives the first free Demonstration.
const run::Demonstration& demonstrationAt(int index) {
    for (const run::Demonstration* const* list : lists) {
        for (int k = 0; list[k] != nullptr; ++k) {
            if (index-- == 0) return *list[k];
        }
    }
    return *free::freeDemonstrationList[0];
}

}  // namespace mv::app
