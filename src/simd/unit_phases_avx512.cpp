// Built with -mavx512f (and used only where the processor runs it).
#include <sleef.h>

#include "simd/unit_phase_blocks.h"

namespace mv::simd::unit_phase_blocks {

namespace {

__mmask8 nearHalfwayLanes(__m512d r) {
    return _mm512_testn_epi64_mask(_mm512_add_epi64(_mm512_castpd_si512(r), _mm512_set1_epi64(nearHalfwayShift)),
                                   _mm512_set1_epi64(nearHalfwayBits));
}

}  // namespace

void unitPhasesAvx512(const float* angle, float* cosine, float* sine, int count) {
    inBlocks<8>(angle, cosine, sine, count, [](const float* a, float* c, float* s) {
        const Sleef___m512d_2 r = Sleef_sincosd8_u35avx512f(_mm512_cvtps_pd(_mm256_loadu_ps(a)));
        _mm256_storeu_ps(s, _mm512_cvtpd_ps(r.x));
        _mm256_storeu_ps(c, _mm512_cvtpd_ps(r.y));
        const unsigned near = nearHalfwayLanes(r.x) | nearHalfwayLanes(r.y);
        if (__builtin_expect(near != 0, 0)) roundLanesNearHalfway(near, a, c, s);
    });
}

}  // namespace mv::simd::unit_phase_blocks
