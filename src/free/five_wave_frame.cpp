/*
 * Turns the five-wave parameters into screen rows for one frame. Wave numbers and time phases are
 * worked out first, UnitPhaseGrid then supplies cosine and sine for each point, and one loop
 * scales them, adds them up and converts to rows. The two public functions differ in who picks the
 * instruction set: the caller or frameInstructionSet.
 */
#include "free/five_wave_frame.h"

#include <cmath>

#include "free/unit_phase_grid.h"
#include "simd/instruction_set_dispatch.h"

namespace mv::free {

namespace {

// Forced inline so the body is compiled inside the caller chosen for each instruction set; as a
// separate function it would lose that set's instructions.
template <simd::InstructionSet set>
[[gnu::always_inline]] inline void fiveWaveRows(simd::InstructionSetTag<set>,
                                                const FiveWaveParametersRecord& parameters, float scale, float t,
                                                FiveWaveRows& rows) {
    const float v = parameters.potentialEnergy.load(std::memory_order_relaxed);
    float k[fiveWaveComponents];
    float wt[fiveWaveComponents];  // w_j t, the same for every point
    for (int j = 0; j < fiveWaveComponents; ++j) {
        const float e = parameters.kineticEnergy[j].load(std::memory_order_relaxed);
        // The kinetic bar starts at 0, which keeps the root real. The potential enters the time
        // phase below but not the wave number.
        k[j] = waveNumberFactor * std::sqrt(e);
        wt[j] = angularFrequencyFactor * (e + v) * t;
    }
    float x[paddedPointCount];
    fillScaledSceneCoordinates(scale, x);
    // exp(i phi) with no real part is (cos phi, sin phi).
    UnitPhaseGrid<fiveWaveComponents> phase;
    phase.fill(set, x, k, wt);
    // Read once: a load of a shared word in the loop would keep it from running over many points at once.
    float size[fiveWaveComponents];
    for (int j = 0; j < fiveWaveComponents; ++j)
        size[j] = componentPixels * parameters.amplitude[j].load(std::memory_order_relaxed);
    for (int i = 0; i < states::gridPointCount; ++i) {
        float sumRe = 0.0f, sumIm = 0.0f;
        for (int j = 0; j < fiveWaveComponents; ++j) {
            const float re = size[j] * phase.cosine[j][i], im = size[j] * phase.sine[j][i];
            // Rows grow downward, so the value is subtracted, and the cast drops the fraction
            // toward zero: 12.7 at baseline 600 gives 588, -12.7 gives 612.
            rows[j][i] = fiveWaveBaseline[j] - static_cast<int>(re);
            sumRe += re;
            sumIm += im;
        }
        rows[5][i] = fiveWaveBaseline[5] - static_cast<int>(sumScale * sumRe);
        // The density needs both parts: sums of 30 and 41 give 2581, scaled by 0.01 to 25.81,
        // hence row 160 - 25 = 135.
        rows[6][i] = fiveWaveBaseline[6] - static_cast<int>(fiveWaveDensityScale * (sumRe * sumRe + sumIm * sumIm));
    }
}

}  // namespace

void computeFiveWaveRows(simd::InstructionSet set, const FiveWaveParametersRecord& parameters, float scale, float t,
                         FiveWaveRows& rows) {
    simd::onInstructionSet(
        set, [&](auto tag) __attribute__((always_inline)) { fiveWaveRows(tag, parameters, scale, t, rows); });
}

void computeFiveWaveRows(const FiveWaveParametersRecord& parameters, float scale, float t, FiveWaveRows& rows) {
    computeFiveWaveRows(simd::frameInstructionSet(), parameters, scale, t, rows);
}

}  // namespace mv::free
