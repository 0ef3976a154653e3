// A vibration quantum hbar*omega in eV seen as a harmonic oscillator of a given mass.
#pragma once

namespace mv::states {

// omega = quantum * F / N_A / hbar in rad/s (F / N_A is the joules per eV here).
double vibrationAngularFrequency(float vibrationQuantum);
// k = m omega^2, converted to eV/pm^2, so that the harmonic potential is k x^2 / 2 in eV, x in pm.
double vibrationSpringConstant(double particleMass, double angularFrequency);

}  // namespace mv::states
