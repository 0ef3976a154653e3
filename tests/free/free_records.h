// Tests change the process-wide parameter records; this puts them back to the values they hold
// at program start, taken from a freshly made record of each kind.
#pragma once
#include "free/five_wave_parameters.h"
#include "free/sixteen_wave_parameters.h"
#include "free/two_wave_parameters.h"

namespace mv::test {

// Copies the parameters of the two-, five- and sixteen-wave records one atomic at a time from
// default-constructed locals into the global records. std::atomic has no copy assignment, so a
// record made of atomics cannot be assigned whole and each member is loaded and stored by itself.
inline void copyValue(std::atomic<float>& to, const std::atomic<float>& from) { to.store(from.load()); }

// A parameter left out here would carry its value from one test into the next. The stores are
// separate steps, so a run reading the records meanwhile could see old and new values mixed.
inline void restoreFreeStartValues() {
    const free::TwoWaveParametersRecord two;
    copyValue(free::TwoWaveParameters.kineticEnergy1, two.kineticEnergy1);
    copyValue(free::TwoWaveParameters.kineticEnergy2, two.kineticEnergy2);
    copyValue(free::TwoWaveParameters.potentialEnergy, two.potentialEnergy);

    const free::FiveWaveParametersRecord five;
    for (int j = 0; j < free::fiveWaveComponents; ++j) {
        copyValue(free::FiveWaveParameters.kineticEnergy[j], five.kineticEnergy[j]);
        copyValue(free::FiveWaveParameters.amplitude[j], five.amplitude[j]);
    }
    copyValue(free::FiveWaveParameters.potentialEnergy, five.potentialEnergy);
    copyValue(free::FiveWaveParameters.timeStep, five.timeStep);
    copyValue(free::FiveWaveParameters.horizontalScale, five.horizontalScale);

    const free::SixteenWaveParametersRecord sixteen;
    for (int j = 0; j < free::sixteenWaveComponents; ++j)
        copyValue(free::SixteenWaveParameters.amplitude[j], sixteen.amplitude[j]);
    copyValue(free::SixteenWaveParameters.meanMomentum, sixteen.meanMomentum);
    copyValue(free::SixteenWaveParameters.timeStep, sixteen.timeStep);
    copyValue(free::SixteenWaveParameters.horizontalScale, sixteen.horizontalScale);
}

}  // namespace mv::test
