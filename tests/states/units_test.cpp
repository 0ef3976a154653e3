// The constants are the physical ones to the digits the computations keep, held in the precision
// the computations use; the quantities built from them come out as a physicist expects.
#include <gtest/gtest.h>

#include <cmath>

#include "free/free_wave_constants.h"
#include "states/units.h"
#include "states/vibration.h"

namespace mv {
namespace {

namespace units = states::units;

// Exact in the SI since 2019 (c, e) or to the digits given (hbar, u, m_e c^2).
constexpr double speedOfLight = 299792458.0;            // m/s
constexpr double siElementaryCharge = 1.602176634e-19;  // C
constexpr double siReducedPlanck = 1.054571817e-34;     // J s
constexpr double siAtomicMassUnit = 1.66053907e-27;     // kg
constexpr double electronRestEnergy = 510998.95;        // eV

// Half a unit in the last place of a float, relative.
constexpr double floatRounding = 0x1p-24;

double relative(double value, double reference) { return std::fabs(value / reference - 1.0); }

bool isFloat(double value) { return static_cast<double>(static_cast<float>(value)) == value; }

TEST(Units, SinglePrecisionConstantsAreExactlyFloats) {
    const struct {
        const char* name;
        double value;
    } cases[] = {
        {"elementaryCharge", units::elementaryCharge},
        {"reducedPlanck", units::reducedPlanck},
        {"pmToMetreSingle", units::pmToMetreSingle},
        {"energyToAngularFrequency", units::energyToAngularFrequency},
        {"harmonicParticleMass", units::harmonicParticleMass},
    };
    for (const auto& c : cases) EXPECT_TRUE(isFloat(c.value)) << c.name;
    // The harmonic states' own pm is the full-precision one; the grid's is 1e-12 rounded to float.
    EXPECT_FALSE(isFloat(units::pmToMetre));
    EXPECT_NE(units::pmToMetreSingle, units::pmToMetre);
    EXPECT_LE(relative(units::pmToMetreSingle, units::pmToMetre), floatRounding);
}

TEST(Units, ConstantsAreThePhysicalOnesToFourOrFiveDigits) {
    EXPECT_LT(relative(units::elementaryCharge, siElementaryCharge), 2e-5);
    EXPECT_LT(relative(units::reducedPlanck, siReducedPlanck), 2e-5);
    EXPECT_LT(relative(units::atomicMassUnit, siAtomicMassUnit), 5e-5);
    EXPECT_LT(relative(units::faradayConstant / units::avogadroNumber, siElementaryCharge), 3e-5);
}

TEST(Units, HbarTimesCIs197EvNm) {
    // hbar c = 197.327 eV nm = 197327 eV pm: hbar and e together, in the units of the screen.
    const double hbarC = units::reducedPlanck * speedOfLight / units::elementaryCharge / units::pmToMetre;
    EXPECT_LT(relative(hbarC, 197326.98), 2e-5) << hbarC;
}

TEST(Units, TheFreeWavesElectronHasTheElectronsMass) {
    // k = sqrt(2 m E) / hbar, so m c^2 = (k hbar c)^2 / (2 E) with k the wave number at E = 1 eV.
    const double hbarC = units::reducedPlanck * speedOfLight / units::elementaryCharge / units::pmToMetre;  // eV pm
    const double k = free::waveNumberFactor;                                                                // 1/pm
    const double restEnergy = (k * hbarC) * (k * hbarC) / 2.0;                                              // eV
    EXPECT_LT(relative(restEnergy, electronRestEnergy), 2e-5) << restEnergy;
}

TEST(Units, PhaseRateIsEOverHbarPerFemtosecond) {
    // omega = E / hbar: rad/fs per eV, computed in double and held as a float ...
    const double exact = units::elementaryCharge / units::reducedPlanck * 1.0e-15;
    EXPECT_LE(relative(units::energyToAngularFrequency, exact), floatRounding);
    // ... and the free waves use the same float.
    EXPECT_EQ(free::angularFrequencyFactor, static_cast<float>(units::energyToAngularFrequency));
}

TEST(Units, SpringUnitFactorIsNotTheFullPrecisionQuotient) {
    // 1e-24 / 1.60219e-19 in full double precision differs in the eighth significant digit.
    const double fullPrecision = 1.0e-24 / 1.60219e-19;
    EXPECT_GT(std::fabs(fullPrecision / units::springUnitFactor - 1.0), 1e-8);
    EXPECT_LT(std::fabs(fullPrecision / units::springUnitFactor - 1.0), 1e-7);
}

TEST(Units, ParticleMassesAreWholeAtomicMassUnits) {
    const struct {
        const char* name;
        double mass;
    } cases[] = {
        {"box", units::boxParticleMass},
        {"thin-wall box", units::thinWallBoxParticleMass},
        {"Morse", units::morseParticleMass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double multiple = c.mass / units::atomicMassUnit;
        EXPECT_GE(multiple, 1.0);
        EXPECT_EQ(multiple, std::round(multiple));
        // A power of two: the product is exact, the constant's own decimal digits scaled.
        int exponent = 0;
        EXPECT_EQ(std::frexp(multiple, &exponent), 0.5);
    }
    // The harmonic oscillator's particle is the Morse molecule's, held as a float.
    EXPECT_EQ(units::harmonicParticleMass, static_cast<double>(static_cast<float>(units::morseParticleMass)));
}

TEST(Units, PhaseOfATenthOfAnElectronvoltTurnsOnceInAbout41Femtoseconds) {
    // The period h / E: 4.1357 fs eV over 0.1 eV.
    const double period = 2.0 * units::pi / (0.1 * units::energyToAngularFrequency);
    EXPECT_NEAR(period, 41.36, 0.01);
}

struct VibrationCase {
    float quantum;         // eV
    double omega;          // rad/s, three digits
    double omegaHalfUnit;  // half a unit of the third digit
    double spring;         // eV/pm^2, three digits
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
        EXPECT_NEAR(
            omega * states::units::reducedPlanck * states::units::avogadroNumber / states::units::faradayConstant,
            c.quantum, 1e-15);
    }
}

}  // namespace
}  // namespace mv
