// Momentum, energy and group velocity of the free-particle Demonstrations from their amplitudes,
// against the closed forms of two equal waves and the symmetry of the packets.
#include <gtest/gtest.h>

#include <cmath>

#include "free/free_expectations.h"
#include "free/free_wave_constants.h"

namespace mv {
namespace {

constexpr double f = free::waveNumberFactor, c = free::angularFrequencyFactor;

TEST(FreeExpectations, TwoEqualWavesMoveTheirBeatAtTheGroupVelocity) {
    free::TwoWaveParametersRecord two;  // 1.0 and 1.8 eV, V = 0
    const double k1 = f * 1.0, k2 = f * std::sqrt(1.8);
    const double w1 = c * 1.0, w2 = c * 1.8;
    const free::FreeExpectations e = free::twoWaveExpectations(two);
    ASSERT_TRUE(e.defined);
    EXPECT_NEAR(e.meanP, 0.5 * (k1 + k2), 1e-9);
    EXPECT_NEAR(e.deltaP, 0.5 * (k2 - k1), 1e-9);
    EXPECT_NEAR(e.meanEnergy, 1.4, 1e-6);
    EXPECT_NEAR(e.groupVelocity, (w2 - w1) / (k2 - k1), 1e-6 * e.groupVelocity);
    EXPECT_NEAR(e.groupVelocity / 1000.0, 0.694, 0.0005);                    // nm/fs
    EXPECT_NEAR(free::twoWaveCarrierVelocity(two) / 1000.0, 0.355, 0.0005);  // nm/fs
    // The beat repeats in space every 2 pi / (k2 - k1) and the carrier's wavelength is 4 pi / (k1 + k2).
    EXPECT_NEAR(2.0 * 3.141592653589793 / (k2 - k1) / 1000.0, 3.59, 0.005);  // nm
    // A potential shifts both frequencies alike: the beat keeps its speed, the carrier stops at -1.4 eV.
    two.potentialEnergy.store(-1.4f);
    const free::FreeExpectations shifted = free::twoWaveExpectations(two);
    EXPECT_NEAR(shifted.groupVelocity, e.groupVelocity, 1e-9);
    EXPECT_NEAR(shifted.meanEnergy, 0.0, 1e-6);
    EXPECT_NEAR(free::twoWaveCarrierVelocity(two), 0.0, 1e-3);
}

TEST(FreeExpectations, PotentialShiftsOnlyTheEnergyOfFiveWaves) {
    free::FiveWaveParametersRecord five;
    const free::FreeExpectations flat = free::fiveWaveExpectations(five);
    five.potentialEnergy.store(0.5f);
    const free::FreeExpectations raised = free::fiveWaveExpectations(five);
    EXPECT_NEAR(raised.meanEnergy - flat.meanEnergy, 0.5, 1e-6);
    EXPECT_EQ(raised.meanP, flat.meanP);
    EXPECT_EQ(raised.groupVelocity, flat.groupVelocity);
    // The default weights are symmetric about 1.4 eV: the mean energy is that middle energy.
    EXPECT_NEAR(flat.meanEnergy, 1.4, 1e-6);
    // Only one wave: no spread, and the velocity of a classical electron of 1.6 eV, sqrt(2E/m).
    for (int j = 0; j < free::fiveWaveComponents; ++j) five.amplitude[j].store(j == 3 ? 1.0f : 0.0f);
    const free::FreeExpectations one = free::fiveWaveExpectations(five);
    EXPECT_NEAR(one.deltaP, 0.0, 1e-9);
    const double classical = std::sqrt(2.0 * 1.6 * 1.60219e-19 / 9.1094e-31) * 1e-3;  // pm/fs
    EXPECT_NEAR(one.groupVelocity, classical, 2e-3 * classical);
}

TEST(FreeExpectations, MirroredPacketStandsAndTheDefaultOneDriftsRight) {
    free::SixteenWaveParametersRecord sixteen;
    const free::FreeExpectations drifting = free::sixteenWaveExpectations(sixteen);
    EXPECT_GT(drifting.meanP, 0.0);
    EXPECT_GT(drifting.groupVelocity, 0.0);
    for (int j = 0; j < free::sixteenWaveComponents; ++j)
        sixteen.amplitude[j].store(sixteen.amplitude[16 - j < j ? 16 - j : j].load());
    const free::FreeExpectations mirrored = free::sixteenWaveExpectations(sixteen);
    EXPECT_NEAR(mirrored.meanP, 0.0, 1e-12);
    EXPECT_NEAR(mirrored.groupVelocity, 0.0, 1e-9);
    // Moving the ladder by a mean momentum q0 moves <p> by f q0 and leaves the spread.
    sixteen.meanMomentum.store(1.0f);
    const free::FreeExpectations moved = free::sixteenWaveExpectations(sixteen);
    EXPECT_NEAR(moved.meanP, f * 1.0, 1e-9);
    EXPECT_NEAR(moved.deltaP, mirrored.deltaP, 1e-9);
    for (int j = 0; j < free::sixteenWaveComponents; ++j) sixteen.amplitude[j].store(0.0f);
    EXPECT_FALSE(free::sixteenWaveExpectations(sixteen).defined);
}

}  // namespace
}  // namespace mv
