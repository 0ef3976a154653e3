// The instruction sets the frame code is built for, and which of them this processor runs.
// Every path gives the same rows; the wider ones only give them sooner.
#pragma once

namespace mv::simd {

enum class InstructionSet {
    baseline,  // x86-64: SSE2
    avx2,      // AVX2 with FMA
    avx512,    // AVX-512 F
};

inline constexpr InstructionSet instructionSets[] = {InstructionSet::baseline, InstructionSet::avx2,
                                                     InstructionSet::avx512};

const char* instructionSetName(InstructionSet set);
bool processorRuns(InstructionSet set);
// The widest set this processor runs, found once.
InstructionSet bestInstructionSet();

}  // namespace mv::simd
