// The frame code's instruction set, forced by the benchmarks onto a narrower path.
#include <gtest/gtest.h>

#include "simd/instruction_set.h"

namespace {

using namespace mv;

// Every set the processor runs can be forced and is then the frame's; one it does not run leaves
// the frame's set as it was; the set before is given back, so a benchmark can restore it.
TEST(FrameInstructionSet, ForcedOnlyOntoSetsTheProcessorRunsAndGivenBack) {
    const simd::InstructionSet start = simd::frameInstructionSet();
    EXPECT_EQ(start, simd::bestInstructionSet());
    for (const simd::InstructionSet set : simd::instructionSets) {
        SCOPED_TRACE(simd::instructionSetName(set));
        const simd::InstructionSet before = simd::frameInstructionSet();
        const simd::InstructionSet returned = simd::forceFrameInstructionSet(set);
        EXPECT_EQ(returned, before);
        EXPECT_EQ(simd::frameInstructionSet(), simd::processorRuns(set) ? set : before);
    }
    simd::forceFrameInstructionSet(start);
    EXPECT_EQ(simd::frameInstructionSet(), start);
}

}  // namespace
