// Two small Demonstrations that exist only in the tests: one waits for START after its first
// frame (as the bound states do), one does not and ends by itself after a frame limit (as the
// two-wave Demonstration does). Each draws one moving line whose height a scroll bar sets.
#pragma once
#include <atomic>
#include <vector>

#include "app/demonstration_table.h"

namespace mv::test {

constexpr int testLevelBar = 1001;
constexpr int testLevelLabel = 1002;

struct TestRecord {
    std::atomic<float> level{10.0f};  // set by the panel's bar, 0 to 100
    std::atomic<int> frameLimit{-1};  // last frame of the non-waiting thread, -1: none
    std::atomic<int> framesDrawn{0};
};
extern TestRecord TestParameters;

extern const run::Demonstration waitingTestDemonstration;  // renderName "test-waiting", command 49001
extern const run::Demonstration freeTestDemonstration;     // renderName "test-free", command 49002

// Adds the two to the Demonstration table, after the program's own (the tests' main does).
void registerTestDemonstrations();

// The program's own Demonstrations in menu order: the table without the tests' ones, whose
// render names all begin with "test-".
std::vector<const run::Demonstration*> programDemonstrations();

}  // namespace mv::test
