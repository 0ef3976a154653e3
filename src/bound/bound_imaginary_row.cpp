/*
 * Turns the imaginary part of a superposition at one instant into pixel rows. Both public
 * overloads first evaluate one complex phase factor per state, then pass the factors to a shared
 * template that adds up the states over the grid and rounds the result. The type of the phase
 * rates sets the precision of the phases and of each product, while the running sum is float
 * either way.
 */
#include "bound/bound_imaginary_row.h"

#include <cmath>
#include <complex>

#include "bound/round_half_away.h"

namespace mv::bound {

namespace {
template <typename Real>
void imaginaryRow(const float (&amplitudeSnapshot)[states::stateCount], const states::EigenBasisRecord& basis,
                  const std::complex<Real> (&phase)[states::stateCount], std::int32_t baseline, float scale,
                  std::int32_t (&row)[states::gridPointCount]) {
    float im[states::gridPointCount] = {};
    for (int n = 0; n < states::stateCount; ++n) {
        const Real a = static_cast<Real>(amplitudeSnapshot[n]);
        const Real s = phase[n].imag();
        const float* phi = basis.eigenfunction[n];
        for (int i = 0; i < states::gridPointCount; ++i) {
            // Amplitude times eigenfunction comes first and the phase factor second; another
            // grouping can round differently and shift a pixel.
            const Real weight = a * static_cast<Real>(phi[i]);
            im[i] += static_cast<float>(weight * s);
        }
    }
    for (int i = 0; i < states::gridPointCount; ++i) {
        // Rows grow downwards, so positive values lie above the baseline: baseline 200, scale 10
        // and value 1.5 give row 185.
        row[i] = baseline - roundHalfAway(static_cast<double>(scale) * static_cast<double>(im[i]));
    }
}
}  // namespace

void computeBoundImaginaryRow(const float (&amplitudeSnapshot)[states::stateCount],
                              const states::EigenBasisRecord& basis, const double (&phaseRate)[states::stateCount],
                              double timeFs, std::int32_t baseline, float scale,
                              std::int32_t (&row)[states::gridPointCount]) {
    std::complex<double> phase[states::stateCount];
    // The imaginary part of this factor is -sin(omega t), so at time 0 the whole row lies on the
    // baseline.
    for (int n = 0; n < states::stateCount; ++n) phase[n] = std::exp(std::complex<double>(0.0, -phaseRate[n] * timeFs));
    imaginaryRow(amplitudeSnapshot, basis, phase, baseline, scale, row);
}

void computeBoundImaginaryRow(const float (&amplitudeSnapshot)[states::stateCount],
                              const states::EigenBasisRecord& basis, const float (&phaseRate)[states::stateCount],
                              float timeFs, std::int32_t baseline, float scale,
                              std::int32_t (&row)[states::gridPointCount]) {
    std::complex<float> phase[states::stateCount];
    // The angle is rounded to float here, so its absolute error grows with time.
    for (int n = 0; n < states::stateCount; ++n)
        phase[n] = std::exp(std::complex<float>(0.0f, -(phaseRate[n] * timeFs)));
    imaginaryRow(amplitudeSnapshot, basis, phase, baseline, scale, row);
}

}  // namespace mv::bound
