// Units and physical constants of the bound-state computations (pm, eV, fs on the screen side;
// SI inside the formulas). Single-precision constants are rounded to float and then widened, so
// the values below are exactly the doubles the computations use.
#pragma once

namespace mv::states::units {

constexpr double elementaryCharge = static_cast<double>(1.60219e-19f);  // C, joules per eV
constexpr double reducedPlanck = static_cast<double>(1.05459e-34f);     // J s
constexpr double reducedPlanckSquared = reducedPlanck * reducedPlanck;  // J^2 s^2
// Their quotient is the joules-per-eV factor used where a vibration quantum becomes a frequency;
// it differs slightly from elementaryCharge and each stays where it is used.
constexpr double faradayConstant = 96486.0;                        // C/mol
constexpr double avogadroNumber = 6.02205e23;                      // 1/mol
constexpr double pmToMetreSingle = static_cast<double>(1.0e-12f);  // grid Hamiltonian
constexpr double pmToMetre = 1.0e-12;                              // harmonic states
// J/m^2 -> eV/pm^2: the single-precision pm-to-metre factor squared over the single-precision
// charge (not 1e-24 / 1.60219e-19 in full precision, which differs in the eighth digit).
constexpr double springUnitFactor = pmToMetreSingle * pmToMetreSingle / elementaryCharge;
// rad/fs per eV, for the phase rates of the time evolution: e / hbar * 1e-15 held as a float.
constexpr double energyToAngularFrequency =
    static_cast<double>(static_cast<float>(elementaryCharge / reducedPlanck * 1.0e-15));
constexpr double pi = 3.141592653589793;

// Particle masses, whole multiples of the atomic mass unit (multiplying by a power of two keeps
// each the double nearest to its decimal value: 3.3212e-27, 2.65696e-26, 1.32848e-26).
constexpr double atomicMassUnit = 1.6606e-27;                               // kg
constexpr double boxParticleMass = 2.0 * atomicMassUnit;                    // box, double box
constexpr double thinWallBoxParticleMass = 16.0 * atomicMassUnit;           // thin-wall box
constexpr double morseParticleMass = 8.0 * atomicMassUnit;                  // both Morse
constexpr double harmonicParticleMass = static_cast<double>(1.32848e-26f);  // held as float

}  // namespace mv::states::units
