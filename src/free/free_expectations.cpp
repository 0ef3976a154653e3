/*
 * Reduces the plane waves of a free-particle picture to weighted means. Three functions load a
 * parameter record, turn it into an array of FreeWave entries and pass that to freeExpectations,
 * which does the averaging. The carrier velocity is worked out apart from it, because it needs the
 * potential in both frequencies and no weights.
 */
#include "free/free_expectations.h"

#include <algorithm>
#include <cmath>

#include "free/free_wave_constants.h"

namespace mv::free {

namespace {
constexpr double f = waveNumberFactor;
constexpr double c = angularFrequencyFactor;
float load(const std::atomic<float>& value) { return value.load(std::memory_order_relaxed); }
}  // namespace

FreeExpectations freeExpectations(const FreeWave* wave, int count) {
    double weightSum = 0.0, sumK = 0.0, sumKK = 0.0, sumE = 0.0;
    for (int j = 0; j < count; ++j) {
        const double w = wave[j].amplitude * wave[j].amplitude;
        weightSum += w;
        sumK += w * wave[j].waveNumber;
        sumKK += w * wave[j].waveNumber * wave[j].waveNumber;
        sumE += w * wave[j].totalEnergy;
    }
    FreeExpectations e;
    // Negated so that a NaN sum returns the undefined default too, just as no waves or all-zero
    // amplitudes do; the divisions below need a positive sum.
    if (!(weightSum > 0.0)) return e;
    e.defined = true;
    e.meanP = sumK / weightSum;
    // Rounding can push the difference slightly below zero when the waves share one k; without the
    // clamp the root would be NaN.
    e.deltaP = std::sqrt(std::max(0.0, sumKK / weightSum - e.meanP * e.meanP));
    e.meanEnergy = sumE / weightSum;
    // The derivative of omega is linear in k, so its mean is its value at the mean k. One wave of
    // 1 eV has k = f, giving 2c / f, about 593 pm/fs.
    e.groupVelocity = 2.0 * c * e.meanP / (f * f);
    return e;
}

FreeExpectations twoWaveExpectations(const TwoWaveParametersRecord& parameters) {
    const double v = load(parameters.potentialEnergy);
    FreeWave wave[2];
    const double e[2] = {load(parameters.kineticEnergy1), load(parameters.kineticEnergy2)};
    // Equal amplitudes put the mean halfway: 1 eV and 4 eV give k = f and 2f, so meanP is 1.5f and
    // deltaP 0.5f.
    for (int j = 0; j < 2; ++j) wave[j] = {f * std::sqrt(e[j]), 1.0, e[j] + v};
    return freeExpectations(wave, 2);
}

FreeExpectations fiveWaveExpectations(const FiveWaveParametersRecord& parameters) {
    const double v = load(parameters.potentialEnergy);
    FreeWave wave[fiveWaveComponents];
    for (int j = 0; j < fiveWaveComponents; ++j) {
        const double e = load(parameters.kineticEnergy[j]);
        wave[j] = {f * std::sqrt(e), load(parameters.amplitude[j]), e + v};
    }
    return freeExpectations(wave, fiveWaveComponents);
}

FreeExpectations sixteenWaveExpectations(const SixteenWaveParametersRecord& parameters) {
    const double mean = load(parameters.meanMomentum);
    FreeWave wave[sixteenWaveComponents];
    for (int j = 0; j < sixteenWaveComponents; ++j) {
        // q in square roots of eV, signed: the kinetic energy is q^2.
        const double q = static_cast<double>(momentumOffset[j]) + mean;
        // The sign of q stays in k, so opposite momenta cancel in the mean while their energies
        // add.
        wave[j] = {f * q, load(parameters.amplitude[j]), q * q};
    }
    return freeExpectations(wave, sixteenWaveComponents);
}

double twoWaveCarrierVelocity(const TwoWaveParametersRecord& parameters) {
    const double v = load(parameters.potentialEnergy);
    const double e1 = load(parameters.kineticEnergy1), e2 = load(parameters.kineticEnergy2);
    const double k = f * (std::sqrt(e1) + std::sqrt(e2));
    // Both k are zero when both kinetic energies are; the test then avoids the division.
    return k > 0.0 ? c * (e1 + e2 + 2.0 * v) / k : 0.0;
}

}  // namespace mv::free
