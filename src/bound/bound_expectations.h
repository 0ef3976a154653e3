// Expectation values and uncertainties of a bound-state superposition at one time, from its
// wave function on the grid:
//   psi(x_i, t) = sum_n a_n phi_n(x_i) exp(-i omega_n t).
// Position from |psi|^2 at the grid points; momentum by the finite differences of the grid
// Hamiltonian (hard walls one step beyond both ends, psi = 0 there): <p> from the central
// difference, <p^2> = hbar^2 sum |psi_(i+1) - psi_i|^2 / h^2, which is <psi| -hbar^2 D2 |psi>
// for the three-point second difference D2 the kinetic energy is built from. The mean energy
// comes from the amplitudes and the energies of the states. Plain computation, no allocation.
#pragma once
#include "states/eigen_basis.h"
#include "states/spatial_grid.h"

namespace mv::bound {

struct BoundExpectations {
    bool defined = false;           // false when psi vanishes (every amplitude 0)
    double meanX = 0, deltaX = 0;   // pm
    double meanP = 0, deltaP = 0;   // hbar per pm (a wave number, 1/pm)
    double uncertaintyProduct = 0;  // dx dp in units of hbar / 2: 1 or more
    double meanEnergy = 0;          // eV, sum a_n^2 E_n / sum a_n^2
    double amplitudeSquareSum = 0;  // sum a_n^2, the norm the amplitudes give
};

// phaseRate: omega_n in rad/fs, timeFs the frame's time. The grid gives the points' positions
// (gridCoordinate) and the step h.
BoundExpectations boundExpectations(const float (&amplitude)[states::stateCount], const states::EigenBasisRecord& basis,
                                    const double (&phaseRate)[states::stateCount], double timeFs,
                                    const states::SpatialGrid& grid);

// omega_n = E_n / hbar in rad/fs for the basis's energies, as the animation forms them.
void boundPhaseRates(const states::EigenBasisRecord& basis, double (&phaseRate)[states::stateCount]);

}  // namespace mv::bound
