#include "free/two_wave_frame.h"

#include <cmath>

#include "free/unit_phase_grid.h"
#include "simd/instruction_set_dispatch.h"

namespace mv::free {

namespace {

template <simd::InstructionSet set>
[[gnu::always_inline]] inline void twoWaveRows(simd::InstructionSetTag<set>, const TwoWaveParametersRecord& parameters,
                                               float t, TwoWaveRows& rows) {
    const float e1 = parameters.kineticEnergy1.load(std::memory_order_relaxed);
    const float e2 = parameters.kineticEnergy2.load(std::memory_order_relaxed);
    const float v = parameters.potentialEnergy.load(std::memory_order_relaxed);
    // The potential shifts both frequencies alike: it moves the carrier and the components but
    // not the envelope, whose speed depends on the difference of the frequencies only.
    const float k[2] = {waveNumberFactor * std::sqrt(e1), waveNumberFactor * std::sqrt(e2)};
    const float wt[2] = {angularFrequencyFactor * (e1 + v) * t, angularFrequencyFactor * (e2 + v) * t};
    float x[paddedPointCount];
    for (int i = 0; i < paddedPointCount; ++i)
        x[i] = twoWaveGridStep * static_cast<float>(i < states::gridPointCount ? i : states::gridPointCount - 1);
    // psi_j = 20 exp(i phi_j), phi_j = k_j x - w_j t: with no real part the exponential is
    // (cos phi, sin phi).
    UnitPhaseGrid<2> phase;
    phase.fill(set, x, k, wt);
    for (int i = 0; i < states::gridPointCount; ++i) {
        const float re1 = componentPixels * phase.cosine[0][i], im1 = componentPixels * phase.sine[0][i];
        const float re2 = componentPixels * phase.cosine[1][i], im2 = componentPixels * phase.sine[1][i];
        const float sumRe = re1 + re2, sumIm = im1 + im2;
        // Casts truncate toward zero, as the rows are meant to.
        rows[0][i] = twoWaveBaseline[0] - static_cast<int>(re1);
        rows[1][i] = twoWaveBaseline[1] - static_cast<int>(re2);
        rows[2][i] = twoWaveBaseline[2] - static_cast<int>(sumScale * sumRe);
        rows[3][i] = twoWaveBaseline[3] - static_cast<int>(twoWaveDensityScale * (sumRe * sumRe + sumIm * sumIm));
    }
}

}  // namespace

void computeTwoWaveRows(simd::InstructionSet set, const TwoWaveParametersRecord& parameters, float t,
                        TwoWaveRows& rows) {
    simd::onInstructionSet(
        set, [&](auto tag) __attribute__((always_inline)) { twoWaveRows(tag, parameters, t, rows); });
}

void computeTwoWaveRows(const TwoWaveParametersRecord& parameters, float t, TwoWaveRows& rows) {
    computeTwoWaveRows(simd::frameInstructionSet(), parameters, t, rows);
}

bool twoWaveShowsTime(float t) { return t - std::trunc(t) < 0.0001f; }

}  // namespace mv::free
