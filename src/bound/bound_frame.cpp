#include "bound/bound_frame.h"

#include <complex>

#include "bound/round_half_away.h"

namespace mv {

namespace {
// Each term a_n phi_n(x_i) e^(-i omega_n t) is held as a single-precision complex number and the
// 17 terms are summed in that precision from n = 0 upwards. Neither row is clamped.
void storeRows(const std::complex<float>& psi, int i, const BoundWaveScales& scales, BoundWaveRows& rows) {
    rows.realPart[i] = scales.realPartBaseline -
                       roundHalfAway(static_cast<double>(scales.realPartScale) * static_cast<double>(psi.real()));
    const float modulus = std::abs(psi);
    const float density = modulus * modulus;
    rows.density[i] = scales.densityBaseline -
                      roundHalfAway(static_cast<double>(scales.densityScale) * static_cast<double>(density));
}
}  // namespace

void computeBoundWaveRows(const float (&amplitudeSnapshot)[stateCount], const EigenBasisRecord& basis,
                          const double (&phaseRate)[stateCount], double timeFs, const BoundWaveScales& scales,
                          BoundWaveRows& rows) {
    // The phase factor of a state is the same at every grid point.
    std::complex<double> phase[stateCount];
    for (int n = 0; n < stateCount; ++n) phase[n] = std::exp(std::complex<double>(0.0, -phaseRate[n] * timeFs));
    for (int i = 0; i < gridPointCount; ++i) {
        std::complex<float> psi(0.0f, 0.0f);
        for (int n = 0; n < stateCount; ++n) {
            const double weight =
                static_cast<double>(amplitudeSnapshot[n]) * static_cast<double>(basis.eigenfunction[n][i]);
            const std::complex<double> term = weight * phase[n];
            psi += std::complex<float>(static_cast<float>(term.real()), static_cast<float>(term.imag()));
        }
        storeRows(psi, i, scales, rows);
    }
}

void computeBoundWaveRows(const float (&amplitudeSnapshot)[stateCount], const EigenBasisRecord& basis,
                          const float (&phaseRate)[stateCount], float timeFs, const BoundWaveScales& scales,
                          BoundWaveRows& rows) {
    std::complex<float> phase[stateCount];
    for (int n = 0; n < stateCount; ++n) phase[n] = std::exp(std::complex<float>(0.0f, -(phaseRate[n] * timeFs)));
    for (int i = 0; i < gridPointCount; ++i) {
        std::complex<float> psi(0.0f, 0.0f);
        for (int n = 0; n < stateCount; ++n) {
            const float weight = amplitudeSnapshot[n] * basis.eigenfunction[n][i];
            psi += weight * phase[n];
        }
        storeRows(psi, i, scales, rows);
    }
}

}  // namespace mv
