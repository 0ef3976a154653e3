/*
 * Chooses the vector kernel for a batch of cosines and sines, and computes single angles on a
 * scalar path. The batch call goes to the block of the given instruction set, with a local
 * four-lane function as the baseline. The scalar path rounds C library doubles to float and turns
 * to long double near a halfway case.
 */
#include "simd/unit_phases.h"

#include <cmath>

#include "simd/unit_phase_blocks.h"
#include "simd/unit_phase_kernel.h"

namespace mv::simd {

namespace {

// Vectors of four lanes, two SSE2 vectors each, in groups of eight (see unitPhaseStages).
void unitPhasesBaseline(const float* angle, float* cosine, float* sine, int count) {
    unit_phase_kernel::unitPhasesInLanes<4, 8>(angle, cosine, sine, count);
}

}  // namespace

void unitPhases(InstructionSet set, const float* angle, float* cosine, float* sine, int count) {
    switch (set) {
    case InstructionSet::avx512: unit_phase_blocks::unitPhasesAvx512(angle, cosine, sine, count); return;
    case InstructionSet::avx2: unit_phase_blocks::unitPhasesAvx2(angle, cosine, sine, count); return;
    case InstructionSet::baseline: break;
    }
    // Standing after the switch, this also takes a value outside the enumerators.
    unitPhasesBaseline(angle, cosine, sine, count);
}

void unitPhaseReference(float angle, float& cosine, float& sine) {
    const double a = angle, c = std::cos(a), s = std::sin(a);
    cosine = static_cast<float>(c);
    sine = static_cast<float>(s);
    if (unit_phase_blocks::nearHalfway(c) || unit_phase_blocks::nearHalfway(s))
        unit_phase_blocks::roundNearHalfway(angle, cosine, sine);
}

namespace unit_phase_blocks {

void roundNearHalfway(float angle, float& cosine, float& sine) {
    // Infinities and NaN keep what the caller has already stored.
    if (!std::isfinite(angle)) return;
    const long double a = angle;
    cosine = static_cast<float>(cosl(a));
    sine = static_cast<float>(sinl(a));
}

}  // namespace unit_phase_blocks

}  // namespace mv::simd
