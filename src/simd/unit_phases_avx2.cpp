// Built with -mavx2 (and used only where the processor runs it).
#include <sleef.h>

#include "simd/unit_phase_blocks.h"

namespace mv::simd::unit_phase_blocks {

void unitPhasesAvx2(const float* angle, float* cosine, float* sine, int count) {
    inBlocks<4>(angle, cosine, sine, count, [](const float* a, float* c, float* s) {
        const Sleef___m256d_2 r = Sleef_sincosd4_u35avx2(_mm256_cvtps_pd(_mm_loadu_ps(a)));
        _mm_storeu_ps(s, _mm256_cvtpd_ps(r.x));
        _mm_storeu_ps(c, _mm256_cvtpd_ps(r.y));
    });
}

}  // namespace mv::simd::unit_phase_blocks
