// The stationary states of the harmonic oscillator from closed formulas: the parabola k x^2 / 2,
// the energies hbar omega (n + 1/2) and the Hermite-function wavefunctions in pm^-1/2.
#pragma once
#include "states/eigen_basis.h"
#include "states/spatial_grid.h"

namespace mv::states {

// 2 pixels per step, x = 0 at i = 150, 0.101 pm per pixel: x from -30.3 pm to 30.3 pm.
extern SpatialGrid harmonicGrid;

// k in eV/pm^2 as left by the set-up, for the classical turning points of the level lines.
extern float springConstant;

// The coefficients of a Hermite polynomial, index = power of xi.
struct HermitePolynomial {
    double coefficient[stateCount];
};

// Fills EigenBasis (potential, energy, eigenfunction) and springConstant.
void setUpHarmonic();

// The physicists' Hermite polynomial H_n (leading coefficient 2^n).
HermitePolynomial hermitePolynomial(int n);
// H_n(xi); h must hold H_n.
double hermiteValue(const HermitePolynomial& h, int n, double xi);

}  // namespace mv::states
