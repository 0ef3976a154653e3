#include "simd/unit_phases.h"

#include <sleef.h>

#include <cmath>

#include "simd/unit_phase_blocks.h"

namespace mv::simd {

namespace {

void unitPhasesBaseline(const float* angle, float* cosine, float* sine, int count) {
    unit_phase_blocks::inBlocks<2>(angle, cosine, sine, count, [](const float* a, float* c, float* s) {
        const __m128d x = _mm_cvtps_pd(_mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(a))));
        const Sleef___m128d_2 r = Sleef_sincosd2_u35sse2(x);
        _mm_store_sd(reinterpret_cast<double*>(s), _mm_castps_pd(_mm_cvtpd_ps(r.x)));
        _mm_store_sd(reinterpret_cast<double*>(c), _mm_castps_pd(_mm_cvtpd_ps(r.y)));
    });
}

}  // namespace

void unitPhases(InstructionSet set, const float* angle, float* cosine, float* sine, int count) {
    switch (set) {
    case InstructionSet::avx512: unit_phase_blocks::unitPhasesAvx512(angle, cosine, sine, count); return;
    case InstructionSet::avx2: unit_phase_blocks::unitPhasesAvx2(angle, cosine, sine, count); return;
    case InstructionSet::baseline: break;
    }
    unitPhasesBaseline(angle, cosine, sine, count);
}

void unitPhaseReference(float angle, float& cosine, float& sine) {
    const double a = angle;
    cosine = static_cast<float>(std::cos(a));
    sine = static_cast<float>(std::sin(a));
}

}  // namespace mv::simd
