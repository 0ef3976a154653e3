/*
 * Evaluates each grid point on its own from sums of complex waves and keeps nothing between calls.
 * The free-particle functions turn the parameters into wave numbers and angular frequencies, then
 * build the phases through unitPhase. The bound-state functions weight eigenfunctions by
 * amplitudes and share storeBoundRows for the last step. Each row is a baseline minus a scaled
 * value, so larger values get smaller row numbers. The order and precision of the arithmetic
 * matter, since a last-bit difference can move a value across a pixel boundary.
 */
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
    simd::unitPhaseReference(phi, c, s);
    return {c, s};
}
}  // namespace

// The kinetic energies must not be negative: sqrt would give NaN, and converting NaN to int is
// undefined.
void computeTwoWaveRows(const free::TwoWaveParametersRecord& parameters, float t, free::TwoWaveRows& rows) {
    const float e1 = parameters.kineticEnergy1.load(std::memory_order_relaxed);
    const float e2 = parameters.kineticEnergy2.load(std::memory_order_relaxed);
    const float v = parameters.potentialEnergy.load(std::memory_order_relaxed);
    const float k1 = free::waveNumberFactor * std::sqrt(e1);
    const float k2 = free::waveNumberFactor * std::sqrt(e2);
    // The potential enters the frequencies but not the wave numbers. It turns both waves by the
    // same extra phase, so it changes the rows of the real parts, while the density stays the same
    // apart from rounding.
    const float w1 = free::angularFrequencyFactor * (e1 + v);
    const float w2 = free::angularFrequencyFactor * (e2 + v);
    for (int i = 0; i < states::gridPointCount; ++i) {
        const float x = free::twoWaveGridStep * static_cast<float>(i);
        const std::complex<float> psi1 = free::componentPixels * unitPhase(k1 * x - w1 * t);
        const std::complex<float> psi2 = free::componentPixels * unitPhase(k2 * x - w2 * t);
        const std::complex<float> sum = psi1 + psi2;
        // The cast drops the fraction towards zero: 2.9 gives baseline - 2 and -2.9 gives baseline
        // + 2. Rounding to nearest would shift rows by a pixel.
        rows[0][i] = free::twoWaveBaseline[0] - static_cast<int>(psi1.real());
        rows[1][i] = free::twoWaveBaseline[1] - static_cast<int>(psi2.real());
        rows[2][i] = free::twoWaveBaseline[2] - static_cast<int>(free::sumScale * sum.real());
        rows[3][i] = free::twoWaveBaseline[3] - static_cast<int>(free::twoWaveDensityScale * std::norm(sum));
    }
}

void computeFiveWaveRows(const free::FiveWaveParametersRecord& parameters, float scale, float t,
                         free::FiveWaveRows& rows) {
    // Energies and the potential once per frame, the amplitudes at every point.
    const float v = parameters.potentialEnergy.load(std::memory_order_relaxed);
    float k[free::fiveWaveComponents];
    float w[free::fiveWaveComponents];
    for (int j = 0; j < free::fiveWaveComponents; ++j) {
        const float e = parameters.kineticEnergy[j].load(std::memory_order_relaxed);
        k[j] = free::waveNumberFactor * std::sqrt(e);
        w[j] = free::angularFrequencyFactor * (e + v);
    }
    for (int i = 0; i < states::gridPointCount; ++i) {
        // The offset is formed in integers and is exact, so the scaling is the only rounding. x is
        // 0 at i = originPoint, and neighbouring points lie 2 * scale apart.
        const float x = static_cast<float>(2 * i - 2 * free::originPoint) * scale;
        std::complex<float> sum(0.0f, 0.0f);
        for (int j = 0; j < free::fiveWaveComponents; ++j) {
            // Loaded inside the point loop, so an amplitude stored by another thread during the
            // frame takes effect from a later point on, while k and w stay fixed for the whole
            // frame.
            const float a = parameters.amplitude[j].load(std::memory_order_relaxed);
            const std::complex<float> psi = free::componentPixels * a * unitPhase(k[j] * x - w[j] * t);
            rows[j][i] = free::fiveWaveBaseline[j] - static_cast<int>(psi.real());
            sum += psi;
        }
        // Rows 0 to 4 hold the components, so the literal 5 and 6 depend on fiveWaveComponents
        // being 5.
        rows[5][i] = free::fiveWaveBaseline[5] - static_cast<int>(free::sumScale * sum.real());
        rows[6][i] = free::fiveWaveBaseline[6] - static_cast<int>(free::fiveWaveDensityScale * std::norm(sum));
    }
}

void computeSixteenWaveRows(const free::SixteenWaveParametersRecord& parameters, float scale, float t,
                            free::SixteenWaveRows& rows) {
    // The mean momentum once per frame, the amplitudes at every point.
    const float mean = parameters.meanMomentum.load(std::memory_order_relaxed);
    float k[free::sixteenWaveComponents];
    float w[free::sixteenWaveComponents];
    for (int j = 0; j < free::sixteenWaveComponents; ++j) {
        const float q = free::momentumOffset[j] + mean;
        // q takes the place of sqrt(e) in the functions above and keeps its sign: a negative q
        // gives a negative k but a positive w, a wave running towards smaller x.
        k[j] = free::waveNumberFactor * q;
        w[j] = free::angularFrequencyFactor * q * q;
    }
    for (int i = 0; i < states::gridPointCount; ++i) {
        const float x = static_cast<float>(2 * i - 2 * free::originPoint) * scale;
        std::complex<float> sum(0.0f, 0.0f);
        for (int j = 0; j < free::sixteenWaveComponents; ++j) {
            const float a = parameters.amplitude[j].load(std::memory_order_relaxed);
            sum += free::componentPixels * a * unitPhase(k[j] * x - w[j] * t);
        }
        rows[0][i] = free::sixteenWaveBaseline[0] - static_cast<int>(free::sumScale * sum.real());
        rows[1][i] = free::sixteenWaveBaseline[1] - static_cast<int>(free::sixteenWaveDensityScale * std::norm(sum));
    }
}

namespace {
void storeBoundRows(const std::complex<float>& psi, int i, const bound::BoundWaveScales& scales,
                    bound::BoundWaveRows& rows) {
    rows.realPart[i] = scales.realPartBaseline - bound::roundHalfAway(static_cast<double>(scales.realPartScale) *
                                                                      static_cast<double>(psi.real()));
    // |psi|^2 as the square of the modulus.
    const float modulus = std::abs(psi);
    // The modulus is squared in single precision and only then widened. std::norm, used for the
    // free waves, takes no square root and can differ in the last bit.
    rows.density[i] = scales.densityBaseline - bound::roundHalfAway(static_cast<double>(scales.densityScale) *
                                                                    static_cast<double>(modulus * modulus));
}
}  // namespace

void computeBoundWaveRows(const float (&amplitudeSnapshot)[states::stateCount], const states::EigenBasisRecord& basis,
                          const double (&phaseRate)[states::stateCount], double timeFs,
                          const bound::BoundWaveScales& scales, bound::BoundWaveRows& rows) {
    for (int i = 0; i < states::gridPointCount; ++i) {
        std::complex<float> psi(0.0f, 0.0f);
        for (int n = 0; n < states::stateCount; ++n) {
            const double weight =
                static_cast<double>(amplitudeSnapshot[n]) * static_cast<double>(basis.eigenfunction[n][i]);
            const std::complex<double> term = weight * std::exp(std::complex<double>(0.0, -phaseRate[n] * timeFs));
            // Each term is narrowed before it is added. Summing in double and narrowing once at
            // the end would round differently.
            psi += std::complex<float>(static_cast<float>(term.real()), static_cast<float>(term.imag()));
        }
        storeBoundRows(psi, i, scales, rows);
    }
}

// The element type of phaseRate selects the overload, since an array reference binds only to its
// own type. Here the weight, the phase and the exponential are all single precision.
void computeBoundWaveRows(const float (&amplitudeSnapshot)[states::stateCount], const states::EigenBasisRecord& basis,
                          const float (&phaseRate)[states::stateCount], float timeFs,
                          const bound::BoundWaveScales& scales, bound::BoundWaveRows& rows) {
    for (int i = 0; i < states::gridPointCount; ++i) {
        std::complex<float> psi(0.0f, 0.0f);
        for (int n = 0; n < states::stateCount; ++n) {
            const float weight = amplitudeSnapshot[n] * basis.eigenfunction[n][i];
            psi += weight * std::exp(std::complex<float>(0.0f, -(phaseRate[n] * timeFs)));
        }
        storeBoundRows(psi, i, scales, rows);
    }
}

}  // namespace mv::reference
