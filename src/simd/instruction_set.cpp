/*
 * Asks the processor at run time which instruction sets it has and keeps the frame code's choice
 * in one atomic shared by the whole program. The choice starts at the widest set and changes only
 * through forceFrameInstructionSet.
 */
#include "simd/instruction_set.h"

#include <atomic>

namespace mv::simd {

const char* instructionSetName(InstructionSet set) {
    switch (set) {
    case InstructionSet::avx2: return "avx2";
    case InstructionSet::avx512: return "avx512";
    case InstructionSet::baseline: break;
    }
    return "baseline";
}

bool processorRuns(InstructionSet set) {
    __builtin_cpu_init();
    switch (set) {
    // Both features are required: with AVX2 but no FMA the choice falls to baseline.
    case InstructionSet::avx2: return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    case InstructionSet::avx512: return __builtin_cpu_supports("avx512f");
    case InstructionSet::baseline: break;
    }
    return true;
}

InstructionSet bestInstructionSet() {
    static const InstructionSet best = processorRuns(InstructionSet::avx512) ? InstructionSet::avx512
                                       : processorRuns(InstructionSet::avx2) ? InstructionSet::avx2
                                                                             : InstructionSet::baseline;
    return best;
}

namespace {
std::atomic<InstructionSet>& frameSet() {
    // Initialised on first use, so a call during static initialisation already finds a valid set.
    static std::atomic<InstructionSet> set{bestInstructionSet()};
    return set;
}
}  // namespace

InstructionSet frameInstructionSet() { return frameSet().load(std::memory_order_relaxed); }

InstructionSet forceFrameInstructionSet(InstructionSet set) {
    // Running a set the processor lacks would raise an illegal instruction. Passing the returned
    // set back later restores the earlier state, refused or not.
    if (!processorRuns(set)) return frameInstructionSet();
    return frameSet().exchange(set, std::memory_order_relaxed);
}

}  // namespace mv::simd
