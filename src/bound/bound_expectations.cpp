/*
 * Builds the wave function on the grid from the amplitudes, energies and phases, then gathers
 * position and momentum sums in one pass over the points and divides them by the norm found in
 * that same pass. The wave function therefore need not be normalised. Nothing is kept between
 * calls.
 */
#include "bound/bound_expectations.h"

#include <algorithm>
#include <cmath>

#include "states/units.h"

namespace mv::bound {

void boundPhaseRates(const states::EigenBasisRecord& basis, double (&phaseRate)[states::stateCount]) {
    for (int n = 0; n < states::stateCount; ++n) {
        phaseRate[n] = states::units::energyToAngularFrequency * static_cast<double>(basis.energy[n]);
    }
}

BoundExpectations boundExpectations(const float (&amplitude)[states::stateCount], const states::EigenBasisRecord& basis,
                                    const double (&phaseRate)[states::stateCount], double timeFs,
                                    const states::SpatialGrid& grid) {
    constexpr int count = states::gridPointCount;
    double re[count] = {}, im[count] = {};
    BoundExpectations e;
    double weightedEnergy = 0.0;
    for (int n = 0; n < states::stateCount; ++n) {
        const double a = amplitude[n];
        if (a == 0.0) continue;
        e.amplitudeSquareSum += a * a;
        weightedEnergy += a * a * static_cast<double>(basis.energy[n]);
        const double phase = phaseRate[n] * timeFs;
        // exp(-i phase) is cos(phase) - i sin(phase), hence the minus sign in s.
        const double c = a * std::cos(phase), s = -a * std::sin(phase);
        const float* phi = basis.eigenfunction[n];
        for (int i = 0; i < count; ++i) {
            re[i] += c * static_cast<double>(phi[i]);
            im[i] += s * static_cast<double>(phi[i]);
        }
    }
    double norm = 0.0, sumX = 0.0, sumXX = 0.0, sumCross = 0.0, sumDiff = 0.0;
    double previousRe = 0.0, previousIm = 0.0;  // the wall beyond the first point
    for (int i = 0; i < count; ++i) {
        const double x = gridCoordinate(grid, i);
        const double density = re[i] * re[i] + im[i] * im[i];
        norm += density;
        sumX += density * x;
        sumXX += density * x * x;
        // Im(psi_(i-1)* psi_i): the central difference summed by parts.
        sumCross += previousRe * im[i] - previousIm * re[i];
        // A lone point of value 1 gives a difference of 1 on each side, so sumDiff is 2; at the
        // last point the second one comes from the wall term after the loop.
        const double dRe = re[i] - previousRe, dIm = im[i] - previousIm;
        sumDiff += dRe * dRe + dIm * dIm;
        previousRe = re[i];
        previousIm = im[i];
    }
    sumDiff += previousRe * previousRe + previousIm * previousIm;  // the wall beyond the last point
    // Written this way round, the test also turns away a not-a-number norm. amplitudeSquareSum is
    // already filled in by then.
    if (!(norm > 0.0)) return e;
    const double h = gridStep(grid);
    e.defined = true;
    e.meanX = sumX / norm;
    // Rounding can push a tiny variance below zero, which would make the square root not a number.
    e.deltaX = std::sqrt(std::max(0.0, sumXX / norm - e.meanX * e.meanX));
    e.meanP = sumCross / (norm * h);
    const double meanPSquared = sumDiff / (norm * h * h);
    e.deltaP = std::sqrt(std::max(0.0, meanPSquared - e.meanP * e.meanP));
    e.uncertaintyProduct = 2.0 * e.deltaX * e.deltaP;
    // Amplitudes 0.6 and 0.8 with energies 1 and 2 eV give 0.36 + 1.28 = 1.64 eV.
    e.meanEnergy = weightedEnergy / e.amplitudeSquareSum;
    return e;
}

}  // namespace mv::bound
