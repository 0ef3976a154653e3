#include "free/sixteen_wave_frame.h"

#include <cmath>

#include "free/unit_phase_grid.h"
#include "simd/instruction_set_dispatch.h"

namespace mv::free {

namespace {

template <simd::InstructionSet set>
[[gnu::always_inline]] inline void sixteenWaveRows(simd::InstructionSetTag<set>,
                                                   const SixteenWaveParametersRecord& parameters, float scale, float t,
                                                   SixteenWaveRows& rows) {
    const float mean = parameters.meanMomentum.load(std::memory_order_relaxed);
    float k[sixteenWaveComponents];
    float wt[sixteenWaveComponents];  // w_j t, the same for every point
    for (int j = 0; j < sixteenWaveComponents; ++j) {
        // Kinetic energy q^2 eV; the wave number keeps the sign of q, the direction of motion.
        const float q = momentumOffset[j] + mean;
        k[j] = waveNumberFactor * q;
        wt[j] = angularFrequencyFactor * q * q * t;
    }
    float x[paddedPointCount];
    fillScaledSceneCoordinates(scale, x);
    // exp(i phi) with no real part is (cos phi, sin phi).
    UnitPhaseGrid<sixteenWaveComponents> phase;
    phase.fill(set, x, k, wt);
    // Read once: a load of a shared word in the loop would keep it from running over many points at once.
    float size[sixteenWaveComponents];
    for (int j = 0; j < sixteenWaveComponents; ++j)
        size[j] = componentPixels * parameters.amplitude[j].load(std::memory_order_relaxed);
    for (int i = 0; i < states::gridPointCount; ++i) {
        float sumRe = 0.0f, sumIm = 0.0f;
        for (int j = 0; j < sixteenWaveComponents; ++j) {
            sumRe += size[j] * phase.cosine[j][i];
            sumIm += size[j] * phase.sine[j][i];
        }
        rows[0][i] = sixteenWaveBaseline[0] - static_cast<int>(sumScale * sumRe);
        rows[1][i] =
            sixteenWaveBaseline[1] - static_cast<int>(sixteenWaveDensityScale * (sumRe * sumRe + sumIm * sumIm));
    }
}

}  // namespace

void computeSixteenWaveRows(simd::InstructionSet set, const SixteenWaveParametersRecord& parameters, float scale,
                            float t, SixteenWaveRows& rows) {
    simd::onInstructionSet(
        set, [&](auto tag) __attribute__((always_inline)) { sixteenWaveRows(tag, parameters, scale, t, rows); });
}

void computeSixteenWaveRows(const SixteenWaveParametersRecord& parameters, float scale, float t,
                            SixteenWaveRows& rows) {
    computeSixteenWaveRows(simd::frameInstructionSet(), parameters, scale, t, rows);
}

}  // namespace mv::free
