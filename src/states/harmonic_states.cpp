/*
 * Fills EigenBasis for the parabola from closed formulas, without an eigenvalue solve. The set-up
 * derives frequency, spring constant and length scale once and writes the potential. Then it
 * builds one polynomial per state and evaluates it at every grid point.
 */
#include "states/harmonic_states.h"

#include <cmath>

#include "states/potential_shapes.h"
#include "states/units.h"
#include "states/vibration.h"

namespace mv::states {

SpatialGrid harmonicGrid{2, 300, 0.101f};
float springConstant = 0.0f;

namespace {

constexpr float harmonicQuantum = 0.198f;  // hbar omega, eV

// Integer power by repeated multiplication.
double integerPower(double base, int exponent) {
    // Exponent 0 gives 1 even for base 0, which keeps the constant term of an even polynomial at
    // xi = 0.
    double result = 1.0;
    for (int k = 0; k < exponent; ++k) result *= base;
    return result;
}

double factorial(int n) {
    // A double holds 16!, about 2.1e13, which a 32-bit int could not.
    double result = 1.0;
    for (int k = 2; k <= n; ++k) result *= k;
    return result;
}

}  // namespace

HermitePolynomial hermitePolynomial(int n) {
    HermitePolynomial h{};
    // H_n = sum_j (-1)^j 2^(n-2j) n! / (j! (n-2j)!) xi^(n-2j); n!/(n-2j)! is the product of the
    // 2j factors n (n-1) ... (n-2j+1).
    for (int j = 0; j <= n / 2; ++j) {
        double fallingProduct = 1.0;
        for (int k = 0; k < 2 * j; ++k) fallingProduct *= n - k;
        // For n = 3, j = 0 gives 8 for xi^3, and j = 1 gives -1 * 2 / 1 * 6 = -12 for xi. The
        // index needs n below stateCount.
        h.coefficient[n - 2 * j] = integerPower(-1.0, j) * integerPower(2.0, n - 2 * j) / factorial(j) * fallingProduct;
    }
    return h;
}

double hermiteValue(const HermitePolynomial& h, int n, double xi) {
    double sum = 0.0;
    // Powers of the other parity have coefficient 0, so steps of two lose nothing.
    for (int a = n; a >= 0; a -= 2) sum += h.coefficient[a] * integerPower(xi, a);
    return sum;
}

void setUpHarmonic() {
    const double m = units::harmonicParticleMass;
    const double hbar = units::reducedPlanck;

    const double omega = vibrationAngularFrequency(harmonicQuantum);
    const double k = vibrationSpringConstant(m, omega);  // eV/pm^2
    springConstant = static_cast<float>(k);
    const double groundNorm = std::pow(m * omega / (units::pi * hbar), 0.25);  // m^-1/2
    const double beta = std::sqrt(m * omega / hbar);                           // 1/m
    const double betaPm = beta * units::pmToMetre;                             // 1/pm
    // One metre is 1e12 pm, and the square root of 1e-12 is 1e-6.
    const double groundNormPm = groundNorm * 1.0e-6;                           // pm^-1/2

    const double halfK = static_cast<double>(0.5f) * k;
    for (int i = 0; i < gridPointCount; ++i) {
        const double x = gridCoordinate(harmonicGrid, i);
        EigenBasis.potential[i] = static_cast<float>(x * x * halfK);
    }

    for (int n = 0; n < stateCount; ++n) {
        EigenBasis.energy[n] =
            static_cast<float>(static_cast<double>(harmonicQuantum) * (n + static_cast<double>(0.5f)));
        const HermitePolynomial hermite = hermitePolynomial(n);
        const double normDivisor = std::sqrt(integerPower(2.0, n) * factorial(n));
        for (int i = 0; i < gridPointCount; ++i) {
            // Grid coordinates in pm times 1/pm leave xi without a unit.
            const double xi = gridCoordinate(harmonicGrid, i) * betaPm;
            const double h = hermiteValue(hermite, n, xi);
            // psi_n = N0 / sqrt(2^n n!) H_n(xi) exp(-xi^2/2); positive for large positive x.
            EigenBasis.eigenfunction[n][i] =
                eigenfunctionSample(std::exp(-xi * xi / 2.0) * (h * groundNormPm / normDivisor));
        }
    }
}

}  // namespace mv::states
