// Units and physical constants of the bound-state computations (pm, eV, fs on the screen side;
// SI inside the formulas). Single-precision constants are rounded to float and then widened.
#pragma once

namespace mv::units {

constexpr double elementaryCharge = static_cast<double>(1.60219e-19f);      // C, joules per eV
constexpr double reducedPlanck = static_cast<double>(1.05459e-34f);         // J s
constexpr double reducedPlanckSquared = reducedPlanck * reducedPlanck;      // J^2 s^2
constexpr double faradayConstant = 96486.0;                                 // C/mol
constexpr double avogadroNumber = 6.02205e23;                               // 1/mol
constexpr double pmToMetreSingle = static_cast<double>(1.0e-12f);           // grid Hamiltonian
constexpr double pmToMetre = 1.0e-12;                                       // harmonic states
constexpr double springUnitFactor = 6.2414568033574195e-06;                 // J/m^2 -> eV/pm^2
constexpr double energyToAngularFrequency = static_cast<double>(1.5192538f); // rad/fs per eV
constexpr double pi = 3.141592653589793;

}  // namespace mv::units
