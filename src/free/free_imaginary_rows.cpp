/*
 * Computes the sine sum of a free-particle wave packet and converts it to screen rows. Each
 * function builds wave numbers and time phases from its parameter record, fills the coordinates,
 * lets a UnitPhaseGrid produce the sines and sums them per plot point. Five and sixteen waves
 * share sumToRow, while two waves, which have no stored amplitudes, are summed in place. The phase
 * grids are static, so one function must not run on two threads at once.
 */
#include "free/free_imaginary_rows.h"

#include <cmath>

#include "free/two_wave_frame.h"
#include "free/unit_phase_grid.h"
#include "simd/instruction_set.h"

namespace mv::free {

namespace {
// Expects size already in pixels. The grid is filled for the padded points, but only the first
// gridPointCount are read.
template <int components>
void sumToRow(const UnitPhaseGrid<components>& phase, const float (&size)[components], std::int32_t baseline,
              FreeRow& row) {
    for (int i = 0; i < states::gridPointCount; ++i) {
        float sumIm = 0.0f;
        for (int j = 0; j < components; ++j) sumIm += size[j] * phase.sine[j][i];
        // Subtracted because rows count downward: a sum of 20 gives 14.14, cut to 14 rows above
        // the baseline, and -20 gives 14 below.
        row[i] = baseline - static_cast<int>(sumScale * sumIm);
    }
}
float load(const std::atomic<float>& value) { return value.load(std::memory_order_relaxed); }
}  // namespace

void computeTwoWaveImaginaryRow(const TwoWaveParametersRecord& parameters, float t, std::int32_t baseline,
                                FreeRow& row) {
    const float e1 = load(parameters.kineticEnergy1), e2 = load(parameters.kineticEnergy2),
                v = load(parameters.potentialEnergy);
    const float k[2] = {waveNumberFactor * std::sqrt(e1), waveNumberFactor * std::sqrt(e2)};
    // The potential adds the same phase to both waves, so it turns the real and imaginary parts
    // into each other but leaves the density alone.
    const float wt[2] = {angularFrequencyFactor * (e1 + v) * t, angularFrequencyFactor * (e2 + v) * t};
    float x[paddedPointCount];
    // The padding repeats the last real point, so the phase grid never reads an unset coordinate.
    for (int i = 0; i < paddedPointCount; ++i)
        x[i] = twoWaveGridStep * static_cast<float>(i < states::gridPointCount ? i : states::gridPointCount - 1);
    static UnitPhaseGrid<2> phase;
    phase.fill(simd::frameInstructionSet(), x, k, wt);
    for (int i = 0; i < states::gridPointCount; ++i) {
        const float sumIm = componentPixels * phase.sine[0][i] + componentPixels * phase.sine[1][i];
        row[i] = baseline - static_cast<int>(sumScale * sumIm);
    }
}

void computeFiveWaveImaginaryRow(const FiveWaveParametersRecord& parameters, float scale, float t,
                                 std::int32_t baseline, FreeRow& row) {
    const float v = load(parameters.potentialEnergy);
    float k[fiveWaveComponents], wt[fiveWaveComponents], size[fiveWaveComponents];
    for (int j = 0; j < fiveWaveComponents; ++j) {
        const float e = load(parameters.kineticEnergy[j]);
        k[j] = waveNumberFactor * std::sqrt(e);
        wt[j] = angularFrequencyFactor * (e + v) * t;
        // Amplitude and pixel factor are joined once per wave, outside the point loop; amplitude 1
        // at sine 1 contributes 20, or 14.14 rows after sumScale.
        size[j] = componentPixels * load(parameters.amplitude[j]);
    }
    float x[paddedPointCount];
    // Same coordinates as the real part's rows need, so both curves line up point by point; x must
    // be filled before the phases.
    fillScaledSceneCoordinates(scale, x);
    static UnitPhaseGrid<fiveWaveComponents> phase;
    phase.fill(simd::frameInstructionSet(), x, k, wt);
    sumToRow(phase, size, baseline, row);
}

void computeSixteenWaveImaginaryRow(const SixteenWaveParametersRecord& parameters, float scale, float t,
                                    std::int32_t baseline, FreeRow& row) {
    const float mean = load(parameters.meanMomentum);
    float k[sixteenWaveComponents], wt[sixteenWaveComponents], size[sixteenWaveComponents];
    for (int j = 0; j < sixteenWaveComponents; ++j) {
        const float q = momentumOffset[j] + mean;
        k[j] = waveNumberFactor * q;
        // Even in q, unlike k: q = -0.5 and 0.5 share the same time phase but have opposite wave
        // numbers, and so travel in opposite directions. No potential enters here.
        wt[j] = angularFrequencyFactor * q * q * t;
        size[j] = componentPixels * load(parameters.amplitude[j]);
    }
    float x[paddedPointCount];
    fillScaledSceneCoordinates(scale, x);
    static UnitPhaseGrid<sixteenWaveComponents> phase;
    phase.fill(simd::frameInstructionSet(), x, k, wt);
    sumToRow(phase, size, baseline, row);
}

}  // namespace mv::free
