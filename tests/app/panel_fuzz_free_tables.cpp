// The bars of the three free-particle panels for the panel fuzzing.
#include <cstdio>
#include <string>

#include "free/five_wave_panel.h"
#include "free/five_wave_parameters.h"
#include "free/free_bar_scales.h"
#include "free/sixteen_wave_panel.h"
#include "free/sixteen_wave_parameters.h"
#include "free/two_wave_panel.h"
#include "free/two_wave_parameters.h"
#include "panel_fuzz_tables.h"

namespace mv::test {

namespace {
// Builds one table row for a bar. The row's position range and its position-to-value conversion
// both come from the same scale, while valueMin and valueMax are passed in separately, so
// checkInvariants tests the stored value against limits that do not depend on the scale. The row
// keeps a pointer to the live parameter and a reference to the scale: both must outlive it, and a
// temporary scale would leave the conversion dangling.
FuzzBar freeBar(std::string name, int barId, bool vertical, int labelId, int decimals, const panel::BarScale& scale,
                std::atomic<float>& value, float valueMin, float valueMax, bool appliesOnChangeOnly) {
    // The values follow the order in which FuzzBar declares its fields; reordering either side
    // alone can swap neighbours of the same type without an error.
    return {std::move(name),
            barId,
            vertical,
            labelId,
            decimals,
            scale.minimum,
            scale.maximum,
            &value,
            valueMin,
            valueMax,
            [&scale](int p) { return panel::barValue(scale, p); },
            appliesOnChangeOnly};
}

}  // namespace

// No bar here applies on change only, so checkEffect demands the converted position after each
// thumb or arrow message. Only one bar may be vertical: targetBar takes the first vertical one,
// whatever control the message names.
std::vector<FuzzBar> twoWaveFuzzBars() {
    return {
        freeBar("potentialEnergy", free::twoWavePotentialBar, true, free::twoWavePotentialLabel, 2,
                free::potentialEnergyBarScale, free::TwoWaveParameters.potentialEnergy, -2.0f, 8.0f, false),
        freeBar("kineticEnergy1", free::twoWaveKinetic1Bar, false, free::twoWaveKinetic1Label, 2,
                free::kineticEnergyBarScale, free::TwoWaveParameters.kineticEnergy1, 0.0f, 5.0f, false),
        freeBar("kineticEnergy2", free::twoWaveKinetic2Bar, false, free::twoWaveKinetic2Label, 2,
                free::kineticEnergyBarScale, free::TwoWaveParameters.kineticEnergy2, 0.0f, 5.0f, false),
    };
}

std::vector<FuzzBar> fiveWaveFuzzBars() {
    // horizontalScale has label 0, so checkInvariants skips its text and its 0 decimals go unused.
    std::vector<FuzzBar> bars = {
        freeBar("potentialEnergy", free::fiveWavePotentialBar, true, free::fiveWavePotentialLabel, 2,
                free::potentialEnergyBarScale, free::FiveWaveParameters.potentialEnergy, -2.0f, 8.0f, false),
        freeBar("timeStep", free::fiveWaveTimeStepBar, false, free::fiveWaveTimeStepLabel, 2, free::timeStepBarScale,
                free::FiveWaveParameters.timeStep, 0.01f, 1.0f, false),
        freeBar("horizontalScale", free::fiveWaveScaleBar, false, 0, 0, free::horizontalScaleBarScale,
                free::FiveWaveParameters.horizontalScale, 10.0f, 200.0f, false),
    };
    // Names count from 1, so j = 0 gives "kineticEnergy[1]" in failure messages, while the
    // identifiers and parameters are indexed from 0.
    for (int j = 0; j < free::fiveWaveComponents; ++j) {
        char kinetic[32], amplitude[32];
        std::snprintf(kinetic, sizeof kinetic, "kineticEnergy[%d]", j + 1);
        std::snprintf(amplitude, sizeof amplitude, "amplitude[%d]", j + 1);
        // With true as the last argument, checkEffect also accepts a value that stayed as it was.
        bars.push_back(freeBar(kinetic, free::fiveWaveKineticBar[j], false, free::fiveWaveKineticLabel[j], 2,
                               free::kineticEnergyBarScale, free::FiveWaveParameters.kineticEnergy[j], 0.0f, 5.0f,
                               true));
        bars.push_back(freeBar(amplitude, free::fiveWaveAmplitudeBar[j], false, free::fiveWaveAmplitudeLabel[j], 2,
                               free::fiveWaveAmplitudeBarScale, free::FiveWaveParameters.amplitude[j], 0.0f, 2.0f,
                               true));
    }
    return bars;
}

std::vector<FuzzBar> sixteenWaveFuzzBars() {
    // The time step uses the five-wave panel's scale but three decimals; labels are compared as
    // text, so the count must match what the panel prints.
    std::vector<FuzzBar> bars = {
        freeBar("timeStep", free::sixteenWaveTimeStepBar, false, free::sixteenWaveTimeStepLabel, 3,
                free::timeStepBarScale, free::SixteenWaveParameters.timeStep, 0.01f, 1.0f, false),
        freeBar("meanMomentum", free::sixteenWaveMomentumBar, true, free::sixteenWaveMomentumLabel, 2,
                free::meanMomentumBarScale, free::SixteenWaveParameters.meanMomentum, -2.0f, 2.0f, false),
        freeBar("horizontalScale", free::sixteenWaveScaleBar, false, 0, 0, free::horizontalScaleBarScale,
                free::SixteenWaveParameters.horizontalScale, 10.0f, 200.0f, false),
    };
    for (int j = 0; j < free::sixteenWaveComponents; ++j) {
        char name[32];
        std::snprintf(name, sizeof name, "amplitude[%d]", j + 1);
        // These amplitudes may be negative, from -1 to 1, unlike the five-wave ones, which run
        // from 0 to 2.
        bars.push_back(freeBar(name, free::sixteenWaveAmplitudeBar[j], false, free::sixteenWaveAmplitudeLabel[j], 2,
                               free::sixteenWaveAmplitudeBarScale, free::SixteenWaveParameters.amplitude[j], -1.0f,
                               1.0f, true));
    }
    return bars;
}

}  // namespace mv::test
