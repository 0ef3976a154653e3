// Built with -mavx512f (and used only where the processor runs it).
#include <sleef.h>

#include "simd/unit_phase_blocks.h"

namespace mv::simd::unit_phase_blocks {

void unitPhasesAvx512(const float* angle, float* cosine, float* sine, int count) {
    inBlocks<8>(angle, cosine, sine, count, [](const float* a, float* c, float* s) {
        const Sleef___m512d_2 r = Sleef_sincosd8_u35avx512f(_mm512_cvtps_pd(_mm256_loadu_ps(a)));
        _mm256_storeu_ps(s, _mm512_cvtpd_ps(r.x));
        _mm256_storeu_ps(c, _mm512_cvtpd_ps(r.y));
    });
}

}  // namespace mv::simd::unit_phase_blocks
