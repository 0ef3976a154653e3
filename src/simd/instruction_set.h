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

// The set the frame code runs: the widest one, unless a benchmark has forced a narrower one to
// measure the paths of other processors on this one. One relaxed load.
InstructionSet frameInstructionSet();
// From now on the frame code runs `set`, where the processor runs it (otherwise nothing
// changes); returns the set it ran before. For benchmarks; the picture is the same on every set.
InstructionSet forceFrameInstructionSet(InstructionSet set);

}  // namespace mv::simd
