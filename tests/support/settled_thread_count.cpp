#include "support/settled_thread_count.h"

#include <dirent.h>

#include <chrono>
#include <thread>

namespace mv::test {

namespace {
// A dying thread leaves the list within a fraction of a millisecond on an idle machine; the
// bound only stops a real leak from being waited on for ever, so it is generous.
constexpr int settlingLooks = 5000;
constexpr int steadyLooks = 20;
void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
}  // namespace

int listedThreadCount() {
    int count = 0;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.') ++count;
        }
        closedir(dir);
    }
    return count;
}

int settledThreadCount() {
    int count = listedThreadCount();
    int same = 1;
    for (int look = 1; look < settlingLooks && same < steadyLooks; ++look) {
        pause();
        const int next = listedThreadCount();
        same = next == count ? same + 1 : 1;
        count = next;
    }
    return count;
}

int threadCountSettledTo(int expected, int mostLooks) {
    int count = listedThreadCount();
    for (int look = 1; look < mostLooks && count > expected; ++look) {
        pause();
        count = listedThreadCount();
    }
    return count;
}

}  // namespace mv::test
