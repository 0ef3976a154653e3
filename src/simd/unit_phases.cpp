#include "simd/unit_phases.h"

#include <sleef.h>

#include <cmath>

#include "simd/unit_phase_blocks.h"

namespace mv::simd {

namespace {

// Bits 0 and 2 (the low halves of the two 64-bit lanes) set where the result lies near halfway
// between two floats; SSE2 compares 32-bit words only, and the bits tested lie in the low one.
unsigned nearHalfwayLanes(__m128d r) {
    using namespace unit_phase_blocks;
    const __m128i sum = _mm_add_epi64(_mm_castpd_si128(r), _mm_set1_epi64x(nearHalfwayShift));
    const __m128i zero = _mm_cmpeq_epi32(_mm_and_si128(sum, _mm_set1_epi64x(nearHalfwayBits)), _mm_setzero_si128());
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(zero))) & 5u;
}

void unitPhasesBaseline(const float* angle, float* cosine, float* sine, int count) {
    unit_phase_blocks::inBlocks<2>(angle, cosine, sine, count, [](const float* a, float* c, float* s) {
        const __m128d x = _mm_cvtps_pd(_mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(a))));
        const Sleef___m128d_2 r = Sleef_sincosd2_u35sse2(x);
        _mm_store_sd(reinterpret_cast<double*>(s), _mm_castps_pd(_mm_cvtpd_ps(r.x)));
        _mm_store_sd(reinterpret_cast<double*>(c), _mm_castps_pd(_mm_cvtpd_ps(r.y)));
        const unsigned near = nearHalfwayLanes(r.x) | nearHalfwayLanes(r.y);
        if (__builtin_expect(near != 0, 0)) unit_phase_blocks::roundLanesNearHalfway((near & 1u) | (near >> 1), a, c, s);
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
    const double a = angle, c = std::cos(a), s = std::sin(a);
    cosine = static_cast<float>(c);
    sine = static_cast<float>(s);
    if (unit_phase_blocks::nearHalfway(c) || unit_phase_blocks::nearHalfway(s)) unit_phase_blocks::roundNearHalfway(angle, cosine, sine);
}

namespace unit_phase_blocks {

void roundNearHalfway(float angle, float& cosine, float& sine) {
    if (!std::isfinite(angle)) return;
    const long double a = angle;
    cosine = static_cast<float>(cosl(a));
    sine = static_cast<float>(sinl(a));
}

[[gnu::noinline, gnu::cold]] void roundLanesNearHalfway(unsigned mask, const float* angle, float* cosine, float* sine) {
    for (int m = 0; mask != 0; ++m, mask >>= 1)
        if (mask & 1) roundNearHalfway(angle[m], cosine[m], sine[m]);
}

}  // namespace unit_phase_blocks

}  // namespace mv::simd
