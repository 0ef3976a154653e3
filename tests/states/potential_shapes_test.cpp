// The five grid potentials: their grids, masses and shapes, and the physics their states show.
#include "states/potential_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "grid_demonstrations.h"
#include "states/eigen_basis.h"
#include "states/grid_eigen_solver.h"
#include "states/spatial_grid.h"
#include "states/vibration.h"

namespace mv {
namespace {

using test::gridDemonstrations;

// In the order of gridDemonstrations.
struct ShapeCase {
    double firstX, lastX;  // pm at i = 0 and i = 300
    double firstV, lastV;  // eV at the grid ends
    double tolerance;      // eV
};

TEST(PotentialShapes, GridsMassesAndPotentialAtTheGridEnds) {
    const ShapeCase cases[] = {
        {-27.0, 153.0, 0.5, 0.5, 0.0},       // box
        {-27.0, 153.0, 0.5, 0.5, 0.0},       // double box
        {-27.0, 153.0, 0.0, 0.0, 0.0},       // thin-wall box
        {-36.0, 204.0, 14.0, 5.04, 0.005},   // Morse
        {-27.0, 153.0, 2.55, 0.499, 0.002},  // Morse 2
    };
    for (int d = 0; d < 5; ++d) {
        const test::GridDemonstration& demo = gridDemonstrations[d];
        const ShapeCase& c = cases[d];
        SCOPED_TRACE(demo.name);
        demo.setUp();
        EXPECT_NEAR(states::gridCoordinate(*demo.grid, 0), c.firstX, 1e-4);
        EXPECT_NEAR(states::gridCoordinate(*demo.grid, 300), c.lastX, 1e-4);
        EXPECT_EQ(states::gridCoordinate(*demo.grid, 45), 0.0f);
        EXPECT_NEAR(states::EigenBasis.potential[0], c.firstV, c.tolerance);
        EXPECT_NEAR(states::EigenBasis.potential[300], c.lastV, c.tolerance);
        // The states are those of the Demonstration's particle: solving the same potential again
        // with its mass gives the same energies to the last bit.
        float energies[states::stateCount];
        std::copy(std::begin(states::EigenBasis.energy), std::end(states::EigenBasis.energy), energies);
        states::solveGridEigenstates(states::gridStep(*demo.grid), demo.mass);
        for (int n = 0; n < states::stateCount; ++n) EXPECT_EQ(states::EigenBasis.energy[n], energies[n]) << n;
    }
    // Morse 2 stays just under its depth at the far end.
    states::setUpMorse2();
    EXPECT_LT(states::EigenBasis.potential[300], 0.5f);
}

struct StepCase {
    void (*setUp)();
    float height;
    int firstInside[3], lastInside[3];  // ranges at the height
};

TEST(PotentialShapes, StepProfilesSitOnTheirIndexRanges) {
    const StepCase cases[] = {
        {states::setUpBox, 0.5f, {0, 200, -1}, {100, 300, -1}},
        {states::setUpDoubleBox, 0.5f, {0, 140, 225}, {75, 160, 300}},
        {states::setUpThinWallBox, 0.17499999701976776f, {135, 161, -1}, {139, 165, -1}},
    };
    for (const StepCase& c : cases) {
        states::setUpMorse();  // another shape first: a step profile must overwrite every point
        c.setUp();
        for (int i = 0; i < states::gridPointCount; ++i) {
            bool inside = false;
            for (int r = 0; r < 3; ++r) inside |= i >= c.firstInside[r] && i <= c.lastInside[r];
            ASSERT_EQ(states::EigenBasis.potential[i], inside ? c.height : 0.0f) << "i = " << i;
        }
    }
}

std::string threeDigits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2e", value);
    return text;
}

struct MorseCase {
    const states::MorseProfile* profile;
    double omega, spring, range;  // three significant digits
};

TEST(PotentialShapes, MorseDerivedQuantitiesAndShape) {
    const MorseCase cases[] = {
        {&states::morseProfile, 3.01e14, 7.50e-3, 2.72e-2},
        {&states::morse2Profile, 1.52e14, 1.91e-3, 4.37e-2},
    };
    for (const MorseCase& c : cases) {
        SCOPED_TRACE(c.profile->vibrationQuantum);
        const states::MorseQuantities q = states::morseQuantities(*c.profile, states::units::morseParticleMass);
        EXPECT_EQ(threeDigits(q.angularFrequency), threeDigits(c.omega));
        EXPECT_EQ(threeDigits(q.springConstant), threeDigits(c.spring));
        EXPECT_EQ(threeDigits(q.morseRange), threeDigits(c.range));
        // The curvature 2 D a^2 at the minimum is the spring constant of the quantum.
        EXPECT_NEAR(2.0 * c.profile->morseDepth * q.morseRange * q.morseRange, q.springConstant,
                    1e-12 * q.springConstant);
    }
    EXPECT_EQ(states::morseProfile.morseDepth, 5.08f);
    EXPECT_EQ(double(states::morseProfile.morseDepth), 5.079999923706055);

    // Minimum 0 at x = 0 (i = 45), falling to it from the left and rising to the right.
    for (void (*setUp)() : {states::setUpMorse, states::setUpMorse2}) {
        setUp();
        EXPECT_EQ(states::EigenBasis.potential[45], 0.0f);
        for (int i = 1; i <= 45; ++i)
            ASSERT_LT(states::EigenBasis.potential[i], states::EigenBasis.potential[i - 1]) << "i = " << i;
        for (int i = 46; i <= 300; ++i)
            ASSERT_GT(states::EigenBasis.potential[i], states::EigenBasis.potential[i - 1]) << "i = " << i;
    }
}

TEST(PotentialShapes, BoxLevelsBelowTheWallsGoLikeSquares) {
    states::setUpBox();
    const float* e = states::EigenBasis.energy;
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_LT(e[n], 0.5f);
        // Walls of finite height let the higher levels sink below (n+1)^2 times the lowest,
        // by about a tenth at n = 4.
        const double ratio = e[n] / e[0] / static_cast<float>((n + 1) * (n + 1));
        EXPECT_LE(ratio, 1.0);
        EXPECT_GT(ratio, 0.85);
    }
    EXPECT_GT(e[5], 0.5f);
    // Lowering walls never raises a level: each lies below the same level of the 99 points
    // between hard walls at i = 100 and i = 200, t (2 - 2 cos((n+1) pi / 100)).
    const double h = states::gridStep(states::boxGrid) * states::units::pmToMetreSingle;
    const double t = states::units::reducedPlanckSquared /
                     (2.0 * states::units::boxParticleMass * states::units::elementaryCharge * h * h);
    for (int n = 0; n < 5; ++n)
        EXPECT_LT(e[n], t * (2.0 - 2.0 * std::cos((n + 1) * states::units::pi / 100.0))) << "n = " << n;
}

TEST(PotentialShapes, DoubleBoxLevelsComeInTunnellingPairs) {
    states::setUpDoubleBox();
    const float* e = states::EigenBasis.energy;
    EXPECT_LT(e[5], 0.5f);
    EXPECT_GT(e[6], 0.5f);
    double previousSplitting = 0.0;
    for (const float* level = e; level < e + 6; level += 2) {  // each pair's even state, then its odd one
        SCOPED_TRACE(level - e);
        const double splitting = level[1] - level[0];
        EXPECT_GT(splitting, previousSplitting);
        // Close: much smaller than the distance to the next pair.
        EXPECT_LT(3.0 * splitting, level[2] - level[1]);
        previousSplitting = splitting;
    }
}

TEST(PotentialShapes, ThinWallBoxHoldsAllLevelsBelowItsWalls) {
    states::setUpThinWallBox();
    const float* e = states::EigenBasis.energy;
    for (int n = 0; n < states::stateCount; ++n) EXPECT_LT(e[n], 0.175f) << "n = " << n;
    // The lowest levels pair up, one even and one odd combination of the two outer regions.
    for (const float* level = e; level < e + 6; level += 2)
        EXPECT_LT(10.0 * (level[1] - level[0]), level[2] - level[1]);
}

struct MorseLevelCase {
    void (*setUp)();
    const states::MorseProfile* profile;
    const states::SpatialGrid* grid;
    int lastCompared;
};

TEST(PotentialShapes, MorseLevelsFollowTheMorseOscillator) {
    // The closed form E_n = hw(n+1/2) - (hw(n+1/2))^2/(4D) holds on the infinite line. The
    // three-point difference lowers the kinetic energy of a component of wave number q by
    // (hbar^2/2m) q^4 h^2/12 to leading order, so the grid levels lie below the closed form.
    // For an oscillator state <q^4> = (3/4) beta^4 (2n^2 + 2n + 1), beta^2 = m w / hbar; the
    // Morse well is wider than its parabola, so its states have smaller <q^4> and that shift,
    // (hw/2) (h beta)^2 (2n^2 + 2n + 1) / 16, bounds how far a level may lie below. Compared are
    // the states whose tails have died out long before the grid ends: all 17 of the deep Morse
    // potential, and those of Morse 2 up to n = 6 (from n = 8 on the end at 153 pm, only about
    // three decay lengths past the turning point, pushes them up).
    const MorseLevelCase cases[] = {
        {states::setUpMorse, &states::morseProfile, &states::morseGrid, 16},
        {states::setUpMorse2, &states::morse2Profile, &states::morse2Grid, 6},
    };
    for (const MorseLevelCase& c : cases) {
        SCOPED_TRACE(c.profile->vibrationQuantum);
        c.setUp();
        const double quantum = c.profile->vibrationQuantum;
        const double depth = c.profile->morseDepth;
        const double omega = states::vibrationAngularFrequency(c.profile->vibrationQuantum);
        const double beta = std::sqrt(states::units::morseParticleMass * omega / states::units::reducedPlanck);
        const double hBeta = states::gridStep(*c.grid) * 1e-12 * beta;
        for (int n = 0; n <= c.lastCompared; ++n) {
            SCOPED_TRACE(n);
            const double harmonic = quantum * (n + 0.5);
            const double closedForm = harmonic - harmonic * harmonic / (4.0 * depth);
            const double gridShift = 0.5 * quantum * hBeta * hBeta * (2.0 * n * n + 2 * n + 1) / 16.0;
            const double deviation = states::EigenBasis.energy[n] - closedForm;
            EXPECT_LT(deviation, 1e-6);  // single-precision rounding of the level
            EXPECT_GT(deviation, -gridShift);
        }
    }
    // Levels crowd together as n grows.
    states::setUpMorse();
    for (int n = 2; n < states::stateCount; ++n)
        EXPECT_LT(states::EigenBasis.energy[n] - states::EigenBasis.energy[n - 1],
                  states::EigenBasis.energy[n - 1] - states::EigenBasis.energy[n - 2]);
    states::setUpMorse2();
    EXPECT_LT(states::EigenBasis.energy[8], 0.5f);
    EXPECT_GT(states::EigenBasis.energy[9], 0.5f);
}

TEST(PotentialShapes, SetUpsRepeatExactlyWhateverRanBefore) {
    static states::EigenBasisRecord first;
    for (const test::GridDemonstration& demo : gridDemonstrations) {
        SCOPED_TRACE(demo.name);
        demo.setUp();
        first = states::EigenBasis;
        for (const test::GridDemonstration& other : gridDemonstrations) other.setUp();
        demo.setUp();
        EXPECT_TRUE(test::sameBits(states::EigenBasis, first));
    }
}

}  // namespace
}  // namespace mv
