// The browser edition's unit phases and instruction sets: WebAssembly has none of the x86 vector
// paths, so every set is the plain one, each phase the C library's double-precision sine and
// cosine of the widened angle rounded once, which gives the same floats as the vector paths.
#include <cmath>

#include "simd/instruction_set.h"
#include "simd/unit_phases.h"

namespace mv::simd {

const char* instructionSetName(InstructionSet set) {
    switch (set) {
    case InstructionSet::avx2: return "avx2";
    case InstructionSet::avx512: return "avx512";
    case InstructionSet::baseline: break;
    }
    return "baseline";
}

bool processorRuns(InstructionSet set) { return set == InstructionSet::baseline; }
InstructionSet bestInstructionSet() { return InstructionSet::baseline; }

void unitPhaseReference(float angle, float& cosine, float& sine) {
    const double a = angle;
    cosine = static_cast<float>(std::cos(a));
    sine = static_cast<float>(std::sin(a));
}

void unitPhases(InstructionSet, const float* angle, float* cosine, float* sine, int count) {
    for (int k = 0; k < count; ++k) unitPhaseReference(angle[k], cosine[k], sine[k]);
}

}  // namespace mv::simd
