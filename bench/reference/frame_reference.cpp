#include "reference/frame_reference.h"

#include <cmath>
#include <complex>

#include "bound/round_half_away.h"
#include "simd/unit_phases.h"

namespace mv::reference {

namespace {
// e^(i phi) for a single-precision angle: the C library's double cosine and sine of the widened
// angle, each rounded once to single precision.
std::complex<float> unitPhase(float phi) {
    float c, s;
    unitPhaseReference(phi, c, s);
    return {c, s};
}
}  // namespace

void computeTwoWaveRows(const TwoWaveParametersRecord& parameters, float t, TwoWaveRows& rows) {
    const float e1 = parameters.kineticEnergy1.load(std::memory_order_relaxed);
    const float e2 = parameters.kineticEnergy2.load(std::memory_order_relaxed);
    const float v = parameters.potentialEnergy.load(std::memory_order_relaxed);
    const float k1 = waveNumberFactor * std::sqrt(e1);
    const float k2 = waveNumberFactor * std::sqrt(e2);
    const float w1 = angularFrequencyFactor * (e1 + v);
    const float w2 = angularFrequencyFactor * (e2 + v);
    for (int i = 0; i < freePointCount; ++i) {
        const float x = twoWaveGridStep * static_cast<float>(i);
        const std::complex<float> psi1 = componentPixels * unitPhase(k1 * x - w1 * t);
        const std::complex<float> psi2 = componentPixels * unitPhase(k2 * x - w2 * t);
        const std::complex<float> sum = psi1 + psi2;
        rows[0][i] = twoWaveBaseline[0] - static_cast<int>(psi1.real());
        rows[1][i] = twoWaveBaseline[1] - static_cast<int>(psi2.real());
        rows[2][i] = twoWaveBaseline[2] - static_cast<int>(sumScale * sum.real());
        rows[3][i] = twoWaveBaseline[3] - static_cast<int>(twoWaveDensityScale * std::norm(sum));
    }
}

void computeFiveWaveRows(const FiveWaveParametersRecord& parameters, float scale, float t, FiveWaveRows& rows) {
    // Energies and the potential once per frame, the amplitudes at every point.
    const float v = parameters.potentialEnergy.load(std::memory_order_relaxed);
    float k[fiveWaveComponents];
    float w[fiveWaveComponents];
    for (int j = 0; j < fiveWaveComponents; ++j) {
        const float e = parameters.kineticEnergy[j].load(std::memory_order_relaxed);
        k[j] = waveNumberFactor * std::sqrt(e);
        w[j] = angularFrequencyFactor * (e + v);
    }
    for (int i = 0; i < freePointCount; ++i) {
        const float x = static_cast<float>(2 * i - 2 * originPoint) * scale;
        std::complex<float> sum(0.0f, 0.0f);
        for (int j = 0; j < fiveWaveComponents; ++j) {
            const float a = parameters.amplitude[j].load(std::memory_order_relaxed);
            const std::complex<float> psi =
                componentPixels * a * unitPhase(k[j] * x - w[j] * t);
            rows[j][i] = fiveWaveBaseline[j] - static_cast<int>(psi.real());
            sum += psi;
        }
        rows[5][i] = fiveWaveBaseline[5] - static_cast<int>(sumScale * sum.real());
        rows[6][i] = fiveWaveBaseline[6] - static_cast<int>(fiveWaveDensityScale * std::norm(sum));
    }
}

void computeSixteenWaveRows(const SixteenWaveParametersRecord& parameters, float scale, float t,
                            SixteenWaveRows& rows) {
    // The mean momentum once per frame, the amplitudes at every point.
    const float mean = parameters.meanMomentum.load(std::memory_order_relaxed);
    float k[sixteenWaveComponents];
    float w[sixteenWaveComponents];
    for (int j = 0; j < sixteenWaveComponents; ++j) {
        const float q = momentumOffset[j] + mean;
        k[j] = waveNumberFactor * q;
        w[j] = angularFrequencyFactor * q * q;
    }
    for (int i = 0; i < freePointCount; ++i) {
        const float x = static_cast<float>(2 * i - 2 * originPoint) * scale;
        std::complex<float> sum(0.0f, 0.0f);
        for (int j = 0; j < sixteenWaveComponents; ++j) {
            const float a = parameters.amplitude[j].load(std::memory_order_relaxed);
            sum += componentPixels * a * unitPhase(k[j] * x - w[j] * t);
        }
        rows[0][i] = sixteenWaveBaseline[0] - static_cast<int>(sumScale * sum.real());
        rows[1][i] = sixteenWaveBaseline[1] - static_cast<int>(sixteenWaveDensityScale * std::norm(sum));
    }
}

namespace {
void storeBoundRows(const std::complex<float>& psi, int i, const BoundWaveScales& scales, BoundWaveRows& rows) {
    rows.realPart[i] = scales.realPartBaseline -
                       roundHalfAway(static_cast<double>(scales.realPartScale) * static_cast<double>(psi.real()));
    // |psi|^2 as the square of the modulus.
    const float modulus = std::abs(psi);
    rows.density[i] = scales.densityBaseline - roundHalfAway(static_cast<double>(scales.densityScale) *
                                                             static_cast<double>(modulus * modulus));
}
}  // namespace

void computeBoundWaveRows(const float (&amplitudeSnapshot)[stateCount], const EigenBasisRecord& basis,
                          const double (&phaseRate)[stateCount], double timeFs, const BoundWaveScales& scales,
                          BoundWaveRows& rows) {
    for (int i = 0; i < gridPointCount; ++i) {
        std::complex<float> psi(0.0f, 0.0f);
        for (int n = 0; n < stateCount; ++n) {
            const double weight =
                static_cast<double>(amplitudeSnapshot[n]) * static_cast<double>(basis.eigenfunction[n][i]);
            const std::complex<double> term = weight * std::exp(std::complex<double>(0.0, -phaseRate[n] * timeFs));
            psi += std::complex<float>(static_cast<float>(term.real()), static_cast<float>(term.imag()));
        }
        storeBoundRows(psi, i, scales, rows);
    }
}

void computeBoundWaveRows(const float (&amplitudeSnapshot)[stateCount], const EigenBasisRecord& basis,
                          const float (&phaseRate)[stateCount], float timeFs, const BoundWaveScales& scales,
                          BoundWaveRows& rows) {
    for (int i = 0; i < gridPointCount; ++i) {
        std::complex<float> psi(0.0f, 0.0f);
        for (int n = 0; n < stateCount; ++n) {
            const float weight = amplitudeSnapshot[n] * basis.eigenfunction[n][i];
            psi += weight * std::exp(std::complex<float>(0.0f, -(phaseRate[n] * timeFs)));
        }
        storeBoundRows(psi, i, scales, rows);
    }
}

}  // namespace mv::reference
