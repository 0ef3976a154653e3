// Tests change the process-wide parameter records; this puts them back to the values they hold
// at program start, taken from a freshly made record of each kind.
#pragma once
#include "free/five_wave_parameters.h"
#include "free/sixteen_wave_parameters.h"
#include "free/two_wave_parameters.h"

namespace mv::test {

inline void copyValue(std::atomic<float>& to, const std::atomic<float>& from) { to.store(from.load()); }

inline void restoreFreeStartValues() {
    const TwoWaveParametersRecord two;
    copyValue(TwoWaveParameters.kineticEnergy1, two.kineticEnergy1);
    copyValue(TwoWaveParameters.kineticEnergy2, two.kineticEnergy2);
    copyValue(TwoWaveParameters.potentialEnergy, two.potentialEnergy);

    const FiveWaveParametersRecord five;
    for (int j = 0; j < fiveWaveComponents; ++j) {
        copyValue(FiveWaveParameters.kineticEnergy[j], five.kineticEnergy[j]);
        copyValue(FiveWaveParameters.amplitude[j], five.amplitude[j]);
    }
    copyValue(FiveWaveParameters.potentialEnergy, five.potentialEnergy);
    copyValue(FiveWaveParameters.timeStep, five.timeStep);
    copyValue(FiveWaveParameters.horizontalScale, five.horizontalScale);

    const SixteenWaveParametersRecord sixteen;
    for (int j = 0; j < sixteenWaveComponents; ++j) copyValue(SixteenWaveParameters.amplitude[j], sixteen.amplitude[j]);
    copyValue(SixteenWaveParameters.meanMomentum, sixteen.meanMomentum);
    copyValue(SixteenWaveParameters.timeStep, sixteen.timeStep);
    copyValue(SixteenWaveParameters.horizontalScale, sixteen.horizontalScale);
}

}  // namespace mv::test
