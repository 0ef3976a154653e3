// The unit phases e^(i phi) of a frame's plane waves at every plot point, formed before the rows:
// phi = k_j x_i - w_j t in single precision, then all cosines and sines at once, correctly
// rounded, with the vector width of the instruction set the frame is built for.
#pragma once
#include "free/free_wave_constants.h"
#include "simd/unit_phases.h"

namespace mv::free {

// Plot points padded to a whole number of the widest vectors.
constexpr int paddedPointCount = (states::gridPointCount + 7) / 8 * 8;

// The coordinates (pm) of the plot points of a scaled scene (five and sixteen waves): two pixels
// apart, `scale` pm a pixel, 0 at originPoint; the padding points repeat the last.
[[gnu::always_inline]] inline void fillScaledSceneCoordinates(float scale, float (&x)[paddedPointCount]) {
    for (int i = 0; i < paddedPointCount; ++i)
        x[i] = static_cast<float>(2 * (i < states::gridPointCount ? i : states::gridPointCount - 1) - 2 * originPoint) *
               scale;
}

template <int components>
struct UnitPhaseGrid {
    alignas(64) float angle[components][paddedPointCount];
    alignas(64) float cosine[components][paddedPointCount];
    alignas(64) float sine[components][paddedPointCount];

    // x[i]: the point's coordinate in pm; kx - wt for every component and point. The padding
    // points repeat the last coordinate.
    [[gnu::always_inline]] inline void fill(simd::InstructionSet set, const float (&x)[paddedPointCount],
                                            const float (&k)[components], const float (&wt)[components]) {
        for (int j = 0; j < components; ++j)
            for (int i = 0; i < paddedPointCount; ++i) angle[j][i] = k[j] * x[i] - wt[j];
        simd::unitPhases(set, &angle[0][0], &cosine[0][0], &sine[0][0], components * paddedPointCount);
    }
};

}  // namespace mv::free
