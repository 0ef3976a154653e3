// Built with -mavx2 (and used only where the processor runs it).
#include <sleef.h>

#include "simd/unit_phase_blocks.h"

namespace mv::simd::unit_phase_blocks {

namespace {

// All bits set in the lanes whose result lies near halfway between two floats.
__m256i nearHalfwayLanes(__m256d r) {
    const __m256i sum = _mm256_add_epi64(_mm256_castpd_si256(r), _mm256_set1_epi64x(nearHalfwayShift));
    return _mm256_cmpeq_epi64(_mm256_and_si256(sum, _mm256_set1_epi64x(nearHalfwayBits)), _mm256_setzero_si256());
}

}  // namespace

void unitPhasesAvx2(const float* angle, float* cosine, float* sine, int count) {
    inBlocks<4>(angle, cosine, sine, count, [](const float* a, float* c, float* s) {
        const Sleef___m256d_2 r = Sleef_sincosd4_u35avx2(_mm256_cvtps_pd(_mm_loadu_ps(a)));
        _mm_storeu_ps(s, _mm256_cvtpd_ps(r.x));
        _mm_storeu_ps(c, _mm256_cvtpd_ps(r.y));
        const unsigned near = static_cast<unsigned>(
            _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_or_si256(nearHalfwayLanes(r.x), nearHalfwayLanes(r.y)))));
        if (__builtin_expect(near != 0, 0)) roundLanesNearHalfway(near, a, c, s);
    });
}

}  // namespace mv::simd::unit_phase_blocks
