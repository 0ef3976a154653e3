/*
 * Converts a vibration quantum to a frequency, and that with a mass to a spring constant, which
 * quadruples when the quantum doubles.
 */
#include "states/vibration.h"

#include "states/units.h"

namespace mv::states {

double vibrationAngularFrequency(float vibrationQuantum) {
    return static_cast<double>(vibrationQuantum) * units::faradayConstant / units::avogadroNumber /
           units::reducedPlanck;
}

double vibrationSpringConstant(double particleMass, double angularFrequency) {
    return particleMass * (angularFrequency * angularFrequency) * units::springUnitFactor;
}

}  // namespace mv::states
