// The harmonic oscillator's closed-form states on their grid, and the Hermite polynomials.
#include "states/harmonic_states.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "states/units.h"

namespace mv {
namespace {

// Checks Hermite coefficients and values against known integers and the recurrence, then the
// potential, energies and eigenfunctions of the oscillator stored for grid indices 0 to 300. The
// Hermite tests need no fixture. The HarmonicStates tests read one global record, EigenBasis,
// which the fixture fills before the first of them runs and which none of them changes. Index 150
// is x = 0, and i and 300 - i are mirror points, on which the symmetry checks rest.
TEST(Hermite, LowPolynomialsHaveTheirKnownCoefficients) {
    struct Case {
        int n;
        double coefficient[5];
    };
    // The array index is the power of xi, so the row for n = 4 reads 16 xi^4 - 48 xi^2 + 12.
    const Case cases[] = {
        {0, {1, 0, 0, 0, 0}},   {1, {0, 2, 0, 0, 0}},     {2, {-2, 0, 4, 0, 0}},
        {3, {0, -12, 0, 8, 0}}, {4, {12, 0, -48, 0, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const states::HermitePolynomial h = states::hermitePolynomial(c.n);
        for (int a = 0; a < 5; ++a) EXPECT_EQ(h.coefficient[a], c.coefficient[a]);
        for (int a = 5; a < states::stateCount; ++a) EXPECT_EQ(h.coefficient[a], 0.0);
    }
}

TEST(Hermite, AllSeventeenFollowTheRecurrence) {
    // H_{n+1} = 2 xi H_n - 2 n H_{n-1}, in exact integers.
    std::int64_t previous[states::stateCount + 1] = {1}, current[states::stateCount + 1] = {0, 2};
    // At the top of each pass previous holds H_{n-1} and current H_n, beginning with H_0 = 1 and
    // H_1 = 2 xi.
    for (int n = 1; n < states::stateCount; ++n) {
        SCOPED_TRACE(n);
        const states::HermitePolynomial hermite = states::hermitePolynomial(n);
        for (int a = 0; a < states::stateCount; ++a)
            EXPECT_EQ(hermite.coefficient[a], static_cast<double>(current[a])) << "a = " << a;
        // Values by the recurrence in doubles, at points across the grid's range of xi.
        for (double xi : {-5.9, -1.3, 0.0, 0.7, 2.5, 5.9}) {
            // Starts at H_0 and H_1, so n - 1 steps reach H_n; for n = 1 the loop does not run and
            // h is already right.
            double hPrev = 1.0, h = 2.0 * xi;
            for (int k = 1; k < n; ++k) {
                const double next = 2.0 * xi * h - 2.0 * k * hPrev;
                hPrev = h;
                h = next;
            }
            // The absolute part of the tolerance is needed where the value is near zero, as for
            // odd n at xi = 0, where the relative part vanishes.
            EXPECT_NEAR(states::hermiteValue(hermite, n, xi), h, 1e-12 * std::fabs(h) + 1e-9) << "xi = " << xi;
        }
        std::int64_t next[states::stateCount + 1] = {};
        // Multiplying by xi moves a coefficient up one slot, so a + 1 reaches stateCount and the
        // arrays need that extra element. For n = 1, current {0, 2} and previous {1} give next
        // {-2, 0, 4}, which is H_2.
        for (int a = 0; a < states::stateCount; ++a) {
            next[a + 1] += 2 * current[a];
            next[a] -= std::int64_t{2} * n * previous[a];
        }
        for (int a = 0; a <= states::stateCount; ++a) {
            previous[a] = current[a];
            current[a] = next[a];
        }
    }
}

class HarmonicStates : public ::testing::Test {
protected:
    // GoogleTest calls this once for the suite, not before each test. A test added here that sets
    // up another potential would leave that one in EigenBasis for the tests after it.
    static void SetUpTestSuite() { states::setUpHarmonic(); }
    static double step() { return states::gridStep(states::harmonicGrid); }
};

TEST_F(HarmonicStates, GridAndParabola) {
    EXPECT_NEAR(states::gridCoordinate(states::harmonicGrid, 0), -30.3, 1e-5);
    EXPECT_NEAR(states::gridCoordinate(states::harmonicGrid, 300), 30.3, 1e-5);
    EXPECT_NEAR(step(), 0.202, 1e-6);  // float rounding of x at i = 1
    EXPECT_NEAR(states::springConstant, 7.50e-3, 0.005e-3);
    EXPECT_EQ(states::EigenBasis.potential[150], 0.0f);
    // Half the spring constant times the end coordinate squared: 0.5 * 7.50e-3 * 30.3^2 is about
    // 3.44 eV.
    EXPECT_NEAR(states::EigenBasis.potential[0], 3.44, 0.005);
    EXPECT_EQ(states::EigenBasis.potential[0], states::EigenBasis.potential[300]);
    for (int i = 0; i <= 150; ++i) {
        const double x = states::gridCoordinate(states::harmonicGrid, i);
        ASSERT_NEAR(states::EigenBasis.potential[i], 0.5 * states::springConstant * x * x,
                    1e-6 * states::EigenBasis.potential[0]);
    }
}

TEST_F(HarmonicStates, EnergiesAreQuantaPlusAHalfInSinglePrecision) {
    for (int n = 0; n < states::stateCount; ++n) {
        // The right side is float arithmetic on purpose: n + 0.5f is exact, so only the product
        // rounds. With a double 0.198 the exact comparison would not hold in general.
        EXPECT_EQ(states::EigenBasis.energy[n], 0.198f * (n + 0.5f)) << "n = " << n;
        // Every classical turning point lies inside the grid.
        EXPECT_LT(std::sqrt(2.0 * states::EigenBasis.energy[n] / states::springConstant), 30.3) << "n = " << n;
    }
    // The highest level is 0.198 * 16.5, about 3.27 eV, against 3.44 eV at the grid ends.
    EXPECT_LT(states::EigenBasis.energy[16], states::EigenBasis.potential[0]);
}

TEST_F(HarmonicStates, GroundStatePeaksAtItsNormalisation) {
    const double m = states::units::harmonicParticleMass;
    const double omega = 0.198f * 96486.0 / 6.02205e23 / states::units::reducedPlanck;
    // The root gives the amplitude per square root of a metre; 1e-6 is the square root of 1e-12
    // and turns it into one per square root of a pm.
    const double peakPerPm = std::pow(m * omega / (states::units::pi * states::units::reducedPlanck), 0.25) * 1e-6;
    EXPECT_FLOAT_EQ(states::EigenBasis.eigenfunction[0][150], static_cast<float>(peakPerPm));
    for (int i = 0; i < states::gridPointCount; ++i)
        ASSERT_LE(states::EigenBasis.eigenfunction[0][i], states::EigenBasis.eigenfunction[0][150]);
}

TEST_F(HarmonicStates, ParityAndSign) {
    for (int n = 0; n < states::stateCount; ++n) {
        SCOPED_TRACE(n);
        const float* psi = states::EigenBasis.eigenfunction[n];
        const double parity = n % 2 == 0 ? 1.0 : -1.0;
        // At i = 150 both sides are the same element, so for odd n this already forces it to zero
        // within 1e-12.
        for (int i = 0; i <= 150; ++i) ASSERT_NEAR(psi[300 - i], parity * psi[i], 1e-6 * std::fabs(psi[i]) + 1e-12);
        if (n % 2 == 1) {
            EXPECT_EQ(psi[150], 0.0f);
            EXPECT_LT(psi[0], 0.0f);
        }
        // Positive toward large positive x, so odd states are negative on the left.
        EXPECT_GT(psi[300], 0.0f);
    }
}

TEST_F(HarmonicStates, NormsFallOnlyWhereTailsLeaveTheGrid) {
    double norm[states::stateCount];
    for (int n = 0; n < states::stateCount; ++n) {
        norm[n] = 0.0;
        for (int i = 0; i < states::gridPointCount; ++i)
            norm[n] += double(states::EigenBasis.eigenfunction[n][i]) * states::EigenBasis.eigenfunction[n][i];
        // Sum times step approximates the integral of psi squared over x.
        norm[n] *= step();
    }
    for (int n = 0; n <= 8; ++n) EXPECT_NEAR(norm[n], 1.0, 1e-5) << "n = " << n;
    for (int n = 9; n < states::stateCount; ++n) EXPECT_LT(norm[n], norm[n - 1]) << "n = " << n;
    // The classical turning point for n = 16 is near 29.5 pm, less than 1 pm inside the grid end,
    // so about two percent of the probability lies outside.
    EXPECT_NEAR(norm[16], 0.98, 0.005);
    // Distinct states are orthogonal on the grid.
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b) {
            double overlap = 0.0;
            for (int i = 0; i < states::gridPointCount; ++i)
                overlap += double(states::EigenBasis.eigenfunction[a][i]) * states::EigenBasis.eigenfunction[b][i];
            EXPECT_NEAR(overlap * step(), 0.0, 1e-5) << a << " " << b;
        }
}

}  // namespace
}  // namespace mv
