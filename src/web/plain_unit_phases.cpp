// The browser edition's unit phases and instruction sets: WebAssembly has none of the x86 vector
// paths, so every set is the plain one, each phase the C library's double-precision sine and
// cosine of the widened angle rounded once (from long double where the double lies near halfway
// between two floats), which gives the same floats as the vector paths.
#include <cmath>

#include "simd/instruction_set.h"
#include "simd/unit_phase_blocks.h"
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
    const double a = angle, c = std::cos(a), s = std::sin(a);
    cosine = static_cast<float>(c);
    sine = static_cast<float>(s);
    if ((unit_phase_blocks::nearHalfway(c) || unit_phase_blocks::nearHalfway(s)) && std::isfinite(angle)) {
        const long double al = angle;
        cosine = static_cast<float>(cosl(al));
        sine = static_cast<float>(sinl(al));
    }
}

void unitPhases(InstructionSet, const float* angle, float* cosine, float* sine, int count) {
    for (int k = 0; k < count; ++k) unitPhaseReference(angle[k], cosine[k], sine[k]);
}

}  // namespace mv::simd
