#include <cstring>

#include "app/demonstration_table.h"
#include "bound/bound_demonstrations.h"
#include "free/free_demonstrations.h"

namespace mv {

const char* const demonstrationNames[9] = {
    "two-waves", "five-waves", "sixteen-waves", "harmonic", "morse",
    "morse2",    "box",        "double-box",    "thin-wall-box",
};

namespace {
const Demonstration* const* const lists[] = {freeDemonstrationList, boundDemonstrationList,
                                             extraDemonstrationList};

template <typename Match>
const Demonstration* findFirst(Match match) {
    for (const Demonstration* const* list : lists) {
        for (int k = 0; list[k] != nullptr; ++k) {
            if (match(*list[k])) return list[k];
        }
    }
    return nullptr;
}
}  // namespace

const Demonstration* findDemonstrationByName(const char* renderName) {
    return findFirst([renderName](const Demonstration& d) { return std::strcmp(d.renderName, renderName) == 0; });
}

const Demonstration* findDemonstrationByCommand(std::uint32_t command) {
    return findFirst([command](const Demonstration& d) { return d.command != 0 && d.command == command; });
}

int demonstrationCount() {
    int count = 0;
    for (const Demonstration* const* list : lists) {
        for (int k = 0; list[k] != nullptr; ++k) ++count;
    }
    return count;
}

const Demonstration& demonstrationAt(int index) {
    for (const Demonstration* const* list : lists) {
        for (int k = 0; list[k] != nullptr; ++k) {
            if (index-- == 0) return *list[k];
        }
    }
    return *freeDemonstrationList[0];
}

}  // namespace mv
