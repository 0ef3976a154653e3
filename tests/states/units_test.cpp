// The constants are the widened single-precision values the computations really use, and the
// derived quantities of a vibration quantum come out as a physicist expects.
#include <gtest/gtest.h>

#include <cmath>

#include "states/units.h"
#include "states/vibration.h"

namespace mv {
namespace {

TEST(Units, SinglePrecisionConstantsAreHeldAsTheirWidenedValues) {
    EXPECT_EQ(states::units::elementaryCharge, 1.602190039143541e-19);
    EXPECT_EQ(states::units::reducedPlanck, 1.0545900502710371e-34);
    EXPECT_EQ(states::units::reducedPlanckSquared, 1.1121601741306686e-68);
    EXPECT_EQ(states::units::pmToMetreSingle, 9.999999960041972e-13);
    EXPECT_EQ(states::units::pmToMetre, 1.0e-12);
    EXPECT_EQ(states::units::springUnitFactor, 6.2414568033574195e-06);
    EXPECT_EQ(states::units::energyToAngularFrequency, 1.5192538499832153);
    EXPECT_EQ(states::units::harmonicParticleMass, 1.3284799748422805e-26);
}

TEST(Units, SpringUnitFactorIsNotTheFullPrecisionQuotient) {
    // 1e-24 / 1.60219e-19 in full double precision differs in the eighth significant digit.
    const double fullPrecision = 1.0e-24 / 1.60219e-19;
    EXPECT_GT(std::fabs(fullPrecision / states::units::springUnitFactor - 1.0), 1e-8);
    EXPECT_LT(std::fabs(fullPrecision / states::units::springUnitFactor - 1.0), 1e-7);
}

TEST(Units, ParticleMassesAreWholeAtomicMassUnits) {
    EXPECT_EQ(states::units::boxParticleMass, 3.3212e-27);
    EXPECT_EQ(states::units::thinWallBoxParticleMass, 2.65696e-26);
    EXPECT_EQ(states::units::morseParticleMass, 1.32848e-26);
}

TEST(Units, PhaseOfATenthOfAnElectronvoltTurnsOnceInAbout41Femtoseconds) {
    const double period = 2.0 * states::units::pi / (0.1 * states::units::energyToAngularFrequency);
    EXPECT_NEAR(period, 41.36, 0.01);
}

struct VibrationCase {
    float quantum;        // eV
    double omega;         // rad/s, three digits
    double omegaHalfUnit; // half a unit of the third digit
    double spring;        // eV/pm^2, three digits
    double springHalfUnit;
};

TEST(Vibration, QuantumGivesAngularFrequencyAndSpringConstant) {
    const VibrationCase cases[] = {
        {0.198f, 3.01e14, 0.005e14, 7.50e-3, 0.005e-3},
        {0.1f, 1.52e14, 0.005e14, 1.91e-3, 0.005e-3},
    };
    for (const VibrationCase& c : cases) {
        SCOPED_TRACE(c.quantum);
        const double omega = states::vibrationAngularFrequency(c.quantum);
        EXPECT_NEAR(omega, c.omega, c.omegaHalfUnit);
        EXPECT_NEAR(states::vibrationSpringConstant(states::units::morseParticleMass, omega), c.spring,
                    c.springHalfUnit);
        // hbar omega back in eV through the Faraday/Avogadro factor is the quantum itself.
        EXPECT_NEAR(omega * states::units::reducedPlanck * states::units::avogadroNumber / states::units::faradayConstant,
                    c.quantum, 1e-15);
    }
}

}  // namespace
}  // namespace mv
