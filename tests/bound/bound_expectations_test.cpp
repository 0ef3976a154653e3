// Expectation values and uncertainties of bound superpositions against closed forms: the
// oscillator's Hermite states and coherent states, the box's symmetric states, Ehrenfest's
// d<x>/dt = <p>/m, and a plane wave's momentum sign.
#include <gtest/gtest.h>

#include <cmath>

#include "bound/alpha_presets.h"
#include "bound/bound_expectations.h"
#include "bound/bound_run_parameters.h"
#include "states/harmonic_states.h"
#include "states/potential_shapes.h"
#include "states/units.h"

namespace mv {
namespace {

using states::stateCount;
namespace units = states::units;

constexpr double harmonicQuantum = 0.198;  // hbar omega of the oscillator, eV

// x0 = sqrt(hbar / (m omega)) in pm, from the quantum hbar omega (eV) and the mass.
double oscillatorLength() {
    const double hbarOmega = harmonicQuantum * units::elementaryCharge;
    return std::sqrt(units::reducedPlanckSquared / (units::harmonicParticleMass * hbarOmega)) / units::pmToMetre;
}

struct Fixture : ::testing::Test {
    float amplitude[stateCount] = {};
    double rate[stateCount] = {};
    void only(int n) {
        for (float& a : amplitude) a = 0.0f;
        amplitude[n] = 1.0f;
    }
};

TEST_F(Fixture, HarmonicStatesHaveTheClosedFormUncertainties) {
    states::setUpHarmonic();
    bound::boundPhaseRates(states::EigenBasis, rate);
    const double x0 = oscillatorLength();
    // dx = x0 sqrt(n + 1/2), dp = sqrt(n + 1/2) / x0, dx dp = (2n + 1) hbar/2. The grid's three-point
    // difference underestimates p^2 by about (k h)^2 / 12, which grows with n.
    struct Case {
        int n;
        double productTolerance;
    };
    for (const Case c : {Case{0, 2e-4}, Case{1, 6e-4}, Case{2, 1.2e-3}, Case{5, 4e-3}, Case{10, 1.2e-2}}) {
        only(c.n);
        const bound::BoundExpectations e =
            bound::boundExpectations(amplitude, states::EigenBasis, rate, 3.7, states::harmonicGrid);
        ASSERT_TRUE(e.defined);
        const double half = c.n + 0.5;
        EXPECT_NEAR(e.meanX, 0.0, 1e-6) << c.n;
        EXPECT_NEAR(e.meanP, 0.0, 1e-9) << c.n;
        EXPECT_NEAR(e.deltaX, x0 * std::sqrt(half), 1e-4 * x0) << c.n;
        EXPECT_NEAR(e.deltaP, std::sqrt(half) / x0, c.productTolerance * std::sqrt(half) / x0) << c.n;
        EXPECT_NEAR(e.uncertaintyProduct, 2.0 * half, c.productTolerance * 2.0 * half) << c.n;
        EXPECT_NEAR(e.meanEnergy, harmonicQuantum * half, 1e-5) << c.n;
    }
    // The ground state: the minimum hbar/2, reached to the grid's discretisation error.
    only(0);
    const bound::BoundExpectations ground =
        bound::boundExpectations(amplitude, states::EigenBasis, rate, 0.0, states::harmonicGrid);
    EXPECT_NEAR(ground.uncertaintyProduct, 1.0, 2e-4);
    EXPECT_NEAR(ground.deltaX, 3.63, 0.005);  // pm, the turning point 5.14 pm over sqrt 2
}

TEST_F(Fixture, CoherentStateSwingsAsACosineOfTheOscillatorPeriod) {
    states::setUpHarmonic();
    bound::boundPhaseRates(states::EigenBasis, rate);
    bound::presetAmplitudes(bound::applyCoherentPreset, 2.0f, amplitude);
    // <x>(0) = 2 sum a_n a_(n+1) x0 sqrt((n+1)/2) / sum a^2 from the ladder matrix elements.
    const double x0 = oscillatorLength();
    double cross = 0.0, norm = 0.0;
    for (int n = 0; n < stateCount; ++n) {
        norm += static_cast<double>(amplitude[n]) * amplitude[n];
        if (n + 1 < stateCount) cross += 2.0 * amplitude[n] * amplitude[n + 1] * x0 * std::sqrt((n + 1) / 2.0);
    }
    const double swing = cross / norm;
    const double period = 2.0 * units::pi / (units::energyToAngularFrequency * harmonicQuantum);
    EXPECT_NEAR(period, 20.9, 0.05);  // fs, h / 0.198 eV
    const bound::BoundExpectations start =
        bound::boundExpectations(amplitude, states::EigenBasis, rate, 0.0, states::harmonicGrid);
    EXPECT_NEAR(start.meanX, swing, 2e-4 * swing);
    EXPECT_GT(swing, 10.0);  // pm: about 2 sqrt 2 x0 for alpha 2
    for (int k = 0; k <= 24; ++k) {
        const double t = period * k / 24.0;
        const bound::BoundExpectations e =
            bound::boundExpectations(amplitude, states::EigenBasis, rate, t, states::harmonicGrid);
        EXPECT_NEAR(e.meanX, swing * std::cos(2.0 * units::pi * t / period), 2e-3 * swing) << t;
        // The shape does not change: the width stays at the ground state's.
        EXPECT_NEAR(e.deltaX, x0 / std::sqrt(2.0), 0.03 * x0) << t;
    }
}

TEST_F(Fixture, MomentumIsMassTimesTheVelocityOfTheMeanPosition) {
    // Ehrenfest on the Morse well, whose states come from the grid Hamiltonian itself.
    states::setUpMorse();
    bound::boundPhaseRates(states::EigenBasis, rate);
    bound::presetAmplitudes(bound::applyCoherentPreset, 2.5f, amplitude);
    const double dt = 1e-3;  // fs
    for (const double t : {0.0, 3.0, 7.5, 12.0}) {
        const auto before = bound::boundExpectations(amplitude, states::EigenBasis, rate, t - dt, states::morseGrid);
        const auto after = bound::boundExpectations(amplitude, states::EigenBasis, rate, t + dt, states::morseGrid);
        const auto now = bound::boundExpectations(amplitude, states::EigenBasis, rate, t, states::morseGrid);
        const double velocity = (after.meanX - before.meanX) / (2.0 * dt);  // pm/fs = 1e3 m/s
        const double waveNumber =
            units::morseParticleMass * velocity * 1e3 / units::reducedPlanck * units::pmToMetre;  // 1/pm
        EXPECT_NEAR(now.meanP, waveNumber, 2e-3 * std::fabs(now.deltaP) + 1e-4) << t;
        EXPECT_GE(now.uncertaintyProduct, 0.999) << t;
    }
}

TEST_F(Fixture, BoxStatesSitAtTheCentreWithoutMomentum) {
    states::setUpBox();
    bound::boundPhaseRates(states::EigenBasis, rate);
    const double centre = states::gridCoordinate(states::boxGrid, 150);
    for (int n = 0; n < 5; ++n) {
        only(n);
        const auto e = bound::boundExpectations(amplitude, states::EigenBasis, rate, 11.0, states::boxGrid);
        EXPECT_NEAR(e.meanX, centre, 1e-5) << n;
        EXPECT_NEAR(e.meanP, 0.0, 1e-9) << n;
        EXPECT_NEAR(e.meanEnergy, states::EigenBasis.energy[n], 1e-7) << n;
        EXPECT_GT(e.uncertaintyProduct, 1.0) << n;
    }
    // States 0 and 1 together lean to one side and swing back at their difference frequency.
    for (float& a : amplitude) a = 0.0f;
    amplitude[0] = amplitude[1] = 1.0f;
    const auto lean = bound::boundExpectations(amplitude, states::EigenBasis, rate, 0.0, states::boxGrid);
    const double halfBeat = units::pi / (rate[1] - rate[0]);
    const auto back = bound::boundExpectations(amplitude, states::EigenBasis, rate, halfBeat, states::boxGrid);
    EXPECT_GT(std::fabs(lean.meanX - centre), 5.0);
    EXPECT_NEAR(back.meanX - centre, -(lean.meanX - centre), 1e-5);
    EXPECT_NEAR(lean.amplitudeSquareSum, 2.0, 0.0);
    EXPECT_NEAR(lean.meanEnergy, 0.5 * (states::EigenBasis.energy[0] + states::EigenBasis.energy[1]), 1e-7);
}

TEST_F(Fixture, ARunningWaveCarriesItsMomentumWithItsSign) {
    // psi = g (cos k x + i sin k x) from two fixture states, the second a quarter period ahead.
    static states::EigenBasisRecord basis{};
    const states::SpatialGrid grid{2, 300, 0.5f};  // 1 pm steps, x from -300 to 300 pm
    const double k = 0.2;                          // 1/pm
    for (int i = 0; i < states::gridPointCount; ++i) {
        const double x = states::gridCoordinate(grid, i);
        const double g = std::exp(-x * x / (2.0 * 40.0 * 40.0));
        basis.eigenfunction[0][i] = static_cast<float>(g * std::cos(k * x));
        basis.eigenfunction[1][i] = static_cast<float>(g * std::sin(k * x));
    }
    amplitude[0] = amplitude[1] = 1.0f;
    rate[1] = -units::pi / 2.0;  // e^(-i rate t) = i at t = 1
    const auto forward = bound::boundExpectations(amplitude, basis, rate, 1.0, grid);
    // The central difference sees sin(k h) / h; the envelope of width 40 pm adds 1/(2 * 40^2).
    EXPECT_NEAR(forward.meanP, std::sin(k * 1.0), 1e-4);
    EXPECT_NEAR(forward.deltaX, 40.0 / std::sqrt(2.0), 1e-3);
    const auto backward = bound::boundExpectations(amplitude, basis, rate, -1.0, grid);
    EXPECT_NEAR(backward.meanP, -forward.meanP, 1e-9);
    for (float& a : amplitude) a = 0.0f;
    EXPECT_FALSE(bound::boundExpectations(amplitude, basis, rate, 0.0, grid).defined);
}

}  // namespace
}  // namespace mv
