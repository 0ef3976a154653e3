// The browser edition's unit phases and instruction sets: WebAssembly has none of the x86 vector
// paths, so every set is the one plain path, the desktop's kernel built as plain WebAssembly (the
// page is built without WebAssembly's vector instructions, which some browsers still lack; the
// kernel has paths for them should that change), with the C library's double-precision sine and
// cosine for the angles the kernel leaves: the same floats as every desktop path.
#include <cmath>

#include "simd/instruction_set.h"
#include "simd/unit_phase_blocks.h"
#include "simd/unit_phase_kernel.h"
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

// Eight lanes at a time: the browsers' code generators keep more of the work in flight that way
// than with one, two or four (in node 10 µs for 1,520 angles against 14 to 15, and 30 with one
// C library call each).
void unitPhases(InstructionSet, const float* angle, float* cosine, float* sine, int count) {
    unit_phase_kernel::unitPhasesInLanes<8>(angle, cosine, sine, count);
}

}  // namespace mv::simd
