// The bars of the three free-particle panels for the panel fuzzing.
#include <cstdio>
#include <string>

#include "free/bar_scale.h"
#include "free/five_wave_panel.h"
#include "free/five_wave_parameters.h"
#include "free/sixteen_wave_panel.h"
#include "free/sixteen_wave_parameters.h"
#include "free/two_wave_panel.h"
#include "free/two_wave_parameters.h"
#include "panel_fuzz_tables.h"

namespace mv::test {

namespace {
FuzzBar freeBar(std::string name, int barId, bool vertical, int labelId, int decimals, const BarScale& scale,
              std::atomic<float>& value, float valueMin, float valueMax, bool appliesOnChangeOnly) {
    return {std::move(name), barId,    vertical, labelId,  decimals,
            scale.minimum,   scale.maximum, &value, valueMin, valueMax,
            [&scale](int p) { return barValue(scale, p); }, appliesOnChangeOnly};
}

}  // namespace

std::vector<FuzzBar> twoWaveFuzzBars() {
    return {
        freeBar("potentialEnergy", twoWavePotentialBar, true, twoWavePotentialLabel, 2, potentialEnergyBarScale,
                TwoWaveParameters.potentialEnergy, -2.0f, 8.0f, false),
        freeBar("kineticEnergy1", twoWaveKinetic1Bar, false, twoWaveKinetic1Label, 2, kineticEnergyBarScale,
                TwoWaveParameters.kineticEnergy1, 0.0f, 5.0f, false),
        freeBar("kineticEnergy2", twoWaveKinetic2Bar, false, twoWaveKinetic2Label, 2, kineticEnergyBarScale,
                TwoWaveParameters.kineticEnergy2, 0.0f, 5.0f, false),
    };
}

std::vector<FuzzBar> fiveWaveFuzzBars() {
    std::vector<FuzzBar> bars = {
        freeBar("potentialEnergy", fiveWavePotentialBar, true, fiveWavePotentialLabel, 2, potentialEnergyBarScale,
                FiveWaveParameters.potentialEnergy, -2.0f, 8.0f, false),
        freeBar("timeStep", fiveWaveTimeStepBar, false, fiveWaveTimeStepLabel, 2, timeStepBarScale,
                FiveWaveParameters.timeStep, 0.01f, 1.0f, false),
        freeBar("horizontalScale", fiveWaveScaleBar, false, 0, 0, horizontalScaleBarScale,
                FiveWaveParameters.horizontalScale, 10.0f, 200.0f, false),
    };
    for (int j = 0; j < fiveWaveComponents; ++j) {
        char kinetic[32], amplitude[32];
        std::snprintf(kinetic, sizeof kinetic, "kineticEnergy[%d]", j + 1);
        std::snprintf(amplitude, sizeof amplitude, "amplitude[%d]", j + 1);
        bars.push_back(freeBar(kinetic, fiveWaveKineticBar[j], false, fiveWaveKineticLabel[j], 2,
                               kineticEnergyBarScale, FiveWaveParameters.kineticEnergy[j], 0.0f, 5.0f, true));
        bars.push_back(freeBar(amplitude, fiveWaveAmplitudeBar[j], false, fiveWaveAmplitudeLabel[j], 2,
                               fiveWaveAmplitudeBarScale, FiveWaveParameters.amplitude[j], 0.0f, 2.0f, true));
    }
    return bars;
}

std::vector<FuzzBar> sixteenWaveFuzzBars() {
    std::vector<FuzzBar> bars = {
        freeBar("timeStep", sixteenWaveTimeStepBar, false, sixteenWaveTimeStepLabel, 3, timeStepBarScale,
                SixteenWaveParameters.timeStep, 0.01f, 1.0f, false),
        freeBar("meanMomentum", sixteenWaveMomentumBar, true, sixteenWaveMomentumLabel, 2, meanMomentumBarScale,
                SixteenWaveParameters.meanMomentum, -2.0f, 2.0f, false),
        freeBar("horizontalScale", sixteenWaveScaleBar, false, 0, 0, horizontalScaleBarScale,
                SixteenWaveParameters.horizontalScale, 10.0f, 200.0f, false),
    };
    for (int j = 0; j < sixteenWaveComponents; ++j) {
        char name[32];
        std::snprintf(name, sizeof name, "amplitude[%d]", j + 1);
        bars.push_back(freeBar(name, sixteenWaveAmplitudeBar[j], false,
                               sixteenWaveAmplitudeLabel[j], 2, sixteenWaveAmplitudeBarScale,
                               SixteenWaveParameters.amplitude[j], -1.0f, 1.0f, true));
    }
    return bars;
}

}  // namespace mv::test
