// The grid eigen-solver against closed forms, its normalisation and sign rule, the arguments it
// hands to DSTEVX, and what it leaves behind when the solver fails.
#include "states/grid_eigen_solver.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "grid_demonstrations.h"
#include "states/eigen_basis.h"
#include "states/units.h"

namespace mv {
namespace {

void fillPotential(float value) {
    for (float& v : states::EigenBasis.potential) v = value;
}

// Energy unit of the free grid: t = hbar^2 / (2 m e h^2) in eV, h in metres.
double freeGridUnit(double step, double mass) {
    const double h = step * states::units::pmToMetreSingle;
    return states::units::reducedPlanckSquared / (2.0 * mass * states::units::elementaryCharge * h * h);
}

double largestValue(const float* v) { return *std::max_element(v, v + states::gridPointCount); }
double smallestValue(const float* v) { return *std::min_element(v, v + states::gridPointCount); }

struct FreeCase {
    double step;  // pm
    double mass;  // kg
};
const FreeCase freeCases[] = {
    {0.6, states::units::boxParticleMass},
    {0.8, states::units::morseParticleMass},
    {0.202, states::units::harmonicParticleMass},
};

TEST(GridEigenSolver, ZeroPotentialGivesTheDiscreteSineStates) {
    for (const FreeCase& c : freeCases) {
        SCOPED_TRACE(c.step);
        fillPotential(0.0f);
        states::solveGridEigenstates(c.step, c.mass);
        const double t = freeGridUnit(c.step, c.mass);
        for (int n = 0; n < states::stateCount; ++n) {
            SCOPED_TRACE(n);
            const double expected = t * (2.0 - 2.0 * std::cos((n + 1) * states::units::pi / 302.0));
            EXPECT_NEAR(states::EigenBasis.energy[n], expected, 2e-7 * expected);
            double sine[states::gridPointCount];
            double highest = 0.0, lowest = 0.0, overlap = 0.0;
            for (int i = 0; i < states::gridPointCount; ++i) {
                sine[i] = std::sqrt(2.0 / 302.0) * std::sin((n + 1) * states::units::pi * (i + 1) / 302.0);
                highest = std::max(highest, sine[i]);
                lowest = std::min(lowest, sine[i]);
                overlap += sine[i] * states::EigenBasis.eigenfunction[n][i];
            }
            // The sign makes the largest-magnitude sample positive. Even n peak alone at the
            // centre (negative there for n = 2, 6, ...); odd n have two equal and opposite peaks,
            // so either sign is right as long as the stored vector obeys the rule.
            double sign = overlap > 0.0 ? 1.0 : -1.0;
            if (n % 2 == 0) {
                sign = highest > -lowest ? 1.0 : -1.0;
                EXPECT_GT(std::fabs(highest + lowest), 1e-6);
            }
            const float* state = states::EigenBasis.eigenfunction[n];
            EXPECT_GE(largestValue(state), -smallestValue(state));
            for (int i = 0; i < states::gridPointCount; ++i) ASSERT_NEAR(state[i], sign * sine[i], 1e-7) << "i = " << i;
        }
        for (int i = 0; i < states::gridPointCount; ++i) EXPECT_GT(states::EigenBasis.eigenfunction[0][i], 0.0f);
    }
}

TEST(GridEigenSolver, ConstantPotentialShiftsEnergiesAndKeepsStates) {
    const double step = 0.6000003814697266, mass = states::units::boxParticleMass;
    fillPotential(0.0f);
    states::solveGridEigenstates(step, mass);
    static states::EigenBasisRecord free;
    free = states::EigenBasis;
    const float shift = 0.375f;
    fillPotential(shift);
    states::solveGridEigenstates(step, mass);
    for (int n = 0; n < states::stateCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(states::EigenBasis.energy[n], free.energy[n] + shift, 2e-7);
        for (int i = 0; i < states::gridPointCount; ++i)
            ASSERT_NEAR(states::EigenBasis.eigenfunction[n][i], free.eigenfunction[n][i], 1e-6);
    }
}

class GridDemonstrationStates : public test::GridRestoringTest {};

TEST_F(GridDemonstrationStates, EveryKeptStateIsAUnitVectorWithItsLargestSamplePositive) {
    // As drawn and after the animation thread has changed the scale of the grid.
    const float scales[] = {0.0f, 0.25f, 0.5f};
    for (const test::GridDemonstration& demo : test::gridDemonstrations) {
        for (float scale : scales) {
            SCOPED_TRACE(demo.name);
            SCOPED_TRACE(scale);
            if (scale > 0.0f) demo.grid->pmPerPixel = scale;
            demo.setUp();
            for (int n = 0; n < states::stateCount; ++n) {
                SCOPED_TRACE(n);
                const float* state = states::EigenBasis.eigenfunction[n];
                double sum = 0.0;
                for (int i = 0; i < states::gridPointCount; ++i) sum += double(state[i]) * state[i];
                EXPECT_NEAR(sum, 1.0, 1e-6);
                EXPECT_GE(largestValue(state), -smallestValue(state));
                if (n > 0) {
                    EXPECT_GT(states::EigenBasis.energy[n], states::EigenBasis.energy[n - 1]);
                }
            }
        }
    }
}

TEST(GridEigenSolver, SymmetricStepProfilesGiveAlternatingParityAboutTheCentre) {
    for (int d = 0; d < 3; ++d) {
        const test::GridDemonstration& demo = test::gridDemonstrations[d];
        SCOPED_TRACE(demo.name);
        demo.setUp();
        for (int n = 0; n < states::stateCount; ++n) {
            SCOPED_TRACE(n);
            const float* state = states::EigenBasis.eigenfunction[n];
            const double parity = n % 2 == 0 ? 1.0 : -1.0;
            for (int i = 0; i <= 150; ++i) ASSERT_NEAR(state[300 - i], parity * state[i], 2e-6) << "i = " << i;
            if (n % 2 == 1) {
                EXPECT_NEAR(state[150], 0.0, 2e-6);
            }
        }
        // The ground state is symmetric and nowhere zero.
        EXPECT_GT(states::EigenBasis.eigenfunction[0][150], 0.0f);
    }
}

// The sign of each state as the program has always drawn it, written as the sign of its first
// lobe from the left (the first sample beyond a hundredth of the state's largest magnitude), a
// quantity rounding cannot decide. DSTEIN makes the largest sample positive, which for the odd
// states of the symmetric wells is a choice between two mirror images equal to 1e-12: another
// LAPACK than the reference one flips some of them (box state 5, double box state 15).
struct PinnedSigns {
    const char* name;
    const char* signs;  // states 0 to 16
};
const PinnedSigns pinnedSigns[] = {
    {"box", "++--+-+-+++-+--++"},   {"double-box", "+++++++++---+---+"}, {"thin-wall-box", "++------+---++++-"},
    {"morse", "+-+-+-+-+-+-+-+-+"}, {"morse2", "+-+-+-+-+-+-+-+-+"},
};

char firstLobeSign(const float* state) {
    float largest = 0.0f;
    for (int i = 0; i < states::gridPointCount; ++i) largest = std::max(largest, std::fabs(state[i]));
    int i = 0;
    while (std::fabs(state[i]) < 0.01f * largest) ++i;
    return state[i] > 0.0f ? '+' : '-';
}

TEST_F(GridDemonstrationStates, EveryStateOfTheFiveGridPotentialsKeepsItsSign) {
    for (const PinnedSigns& pinned : pinnedSigns) {
        SCOPED_TRACE(pinned.name);
        const test::GridDemonstration* demo = nullptr;
        for (const test::GridDemonstration& d : test::gridDemonstrations) {
            if (std::string(d.name) == pinned.name) demo = &d;
        }
        ASSERT_NE(demo, nullptr);
        demo->setUp();
        std::string signs;
        for (int n = 0; n < states::stateCount; ++n) signs += firstLobeSign(states::EigenBasis.eigenfunction[n]);
        EXPECT_EQ(signs, pinned.signs);
    }
}

// The solver is the reference LAPACK linked into the program, not whichever liblapack.so.3 the
// system has selected: DSTEVX lies in the same file as this test's own code.
extern "C" void dstevx_();
void codeOfThisProgram() {}

TEST(GridEigenSolver, TheReferenceSolverIsPartOfTheProgram) {
    Dl_info solver{}, program{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&dstevx_), &solver), 0);
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&codeOfThisProgram), &program), 0);
    EXPECT_EQ(solver.dli_fbase, program.dli_fbase) << "DSTEVX comes from " << solver.dli_fname;
}

// A stand-in that records what the solver is given and then runs the real DSTEVX.
struct RecordedCall {
    char jobz, range;
    int n, il, iu, ldz;
    double vl, vu, abstol;
    double d0, e0, e299;
    int calls;
} recorded;

void recordingSolver(const char* jobz, const char* range, const int* n, double* d, double* e, const double* vl,
                     const double* vu, const int* il, const int* iu, const double* abstol, int* m, double* w, double* z,
                     const int* ldz, double* work, int* iwork, int* ifail, int* info) {
    recorded = {*jobz, *range, *n, *il, *iu, *ldz, *vl, *vu, *abstol, d[0], e[0], e[299], recorded.calls + 1};
    states::lapackDstevx(jobz, range, n, d, e, vl, vu, il, iu, abstol, m, w, z, ldz, work, iwork, ifail, info);
}

void failingSolver(const char*, const char*, const int*, double*, double*, const double*, const double*, const int*,
                   const int*, const double*, int* m, double* w, double* z, const int* ldz, double*, int*, int* ifail,
                   int* info) {
    // A solver that gives up after scribbling over its outputs, as DSTEVX may when some
    // eigenvectors fail to converge.
    *m = 20;
    for (int j = 0; j < 20; ++j) w[j] = 1.0e30;
    for (int k = 0; k < *ldz * 20; ++k) z[k] = 0.5;
    ifail[0] = 3;
    *info = 3;
}

void illegalArgumentSolver(const char*, const char*, const int*, double*, double*, const double*, const double*,
                           const int*, const int*, const double*, int* m, double*, double*, const int*, double*, int*,
                           int*, int* info) {
    *m = 0;
    *info = -4;
}

void shortSolver(const char* jobz, const char* range, const int* n, double* d, double* e, const double* vl,
                 const double* vu, const int* il, const int*, const double* abstol, int* m, double* w, double* z,
                 const int* ldz, double* work, int* iwork, int* ifail, int* info) {
    const int fewer = 5;
    states::lapackDstevx(jobz, range, n, d, e, vl, vu, il, &fewer, abstol, m, w, z, ldz, work, iwork, ifail, info);
}

class SolverSeam : public ::testing::Test {
protected:
    void TearDown() override { states::tridiagonalEigenSolver = states::lapackDstevx; }
};

TEST_F(SolverSeam, DstevxIsAskedForTheTwentyLowestPairsWithTwiceTheSafeMinimum) {
    EXPECT_EQ(states::tridiagonalEigenSolver, &states::lapackDstevx);
    recorded = {};
    states::tridiagonalEigenSolver = recordingSolver;
    const double step = 0.6000003814697266, mass = states::units::boxParticleMass;
    fillPotential(0.0f);
    states::EigenBasis.potential[0] = 0.5f;
    states::solveGridEigenstates(step, mass);
    EXPECT_EQ(recorded.calls, 1);
    EXPECT_EQ(recorded.jobz, 'V');
    EXPECT_EQ(recorded.range, 'I');
    EXPECT_EQ(recorded.n, 301);
    EXPECT_EQ(recorded.vl, 0.0);
    EXPECT_EQ(recorded.vu, 1.0);
    EXPECT_EQ(recorded.il, 1);
    EXPECT_EQ(recorded.iu, 20);
    EXPECT_EQ(recorded.ldz, 301);
    EXPECT_EQ(states::safeMinimum(), DBL_MIN);
    EXPECT_EQ(recorded.abstol, 2.0 * DBL_MIN);
    // The matrix is the Hamiltonian times 2m/hbar^2, in 1/m^2.
    const double h = step * 1e-12;
    EXPECT_NEAR(recorded.e0, -1.0 / (h * h), 1e-6 / (h * h));
    EXPECT_EQ(recorded.e299, recorded.e0);
    const double wall = 0.5 * states::units::elementaryCharge * 2.0 * mass / states::units::reducedPlanckSquared;
    EXPECT_NEAR(recorded.d0, wall + 2.0 / (h * h), 1e-6 / (h * h));
}

using SeamSolver = states::TridiagonalEigenSolver;
struct FailureCase {
    const char* name;
    SeamSolver solver;
};

TEST_F(SolverSeam, FailureKeepsTheStatesOfThePreviousSetUpButTheNewPotential) {
    const FailureCase cases[] = {
        {"no convergence", failingSolver},
        {"illegal argument", illegalArgumentSolver},
        {"fewer pairs than kept", shortSolver},
    };
    static states::EigenBasisRecord morse, box;
    states::setUpBox();
    box = states::EigenBasis;
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        states::tridiagonalEigenSolver = states::lapackDstevx;
        states::setUpMorse();
        morse = states::EigenBasis;
        states::tridiagonalEigenSolver = c.solver;
        states::setUpBox();
        EXPECT_TRUE(test::sameBits(states::EigenBasis.potential, box.potential));
        EXPECT_TRUE(test::sameBits(states::EigenBasis.energy, morse.energy));
        EXPECT_TRUE(test::sameBits(states::EigenBasis.eigenfunction, morse.eigenfunction));
    }
    // The real solver afterwards gives the box's own states again.
    states::tridiagonalEigenSolver = states::lapackDstevx;
    states::setUpBox();
    EXPECT_TRUE(test::sameBits(states::EigenBasis, box));
}

}  // namespace
}  // namespace mv
