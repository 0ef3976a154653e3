/*
 * Describes the five-wave panel as a table tying each bar to a scale and an atomic in
 * FiveWaveParameters, and hands every dialog message with that table to handleFreePanelMessage.
 * The animation reads the same atomics, so a changed value reaches it without a further signal.
 */
#include "free/five_wave_panel.h"

#include <iterator>

#include "free/free_bar_scales.h"
#include "free/free_panel.h"

namespace mv::free {

namespace {
// A float such as 1.8 lies just under its step of 0.025, so a thumb placed by truncation stands at
// 72, which maps back to 1.775 rather than to the stored value.
constexpr panel::PanelBar kineticBar(int j) {
    return {.barId = fiveWaveKineticBar[j],
            .scale = &kineticEnergyBarScale,
            .value = &FiveWaveParameters.kineticEnergy[j],
            .labelId = fiveWaveKineticLabel[j],
            .decimals = 2,
            .appliesOnChangeOnly = true};
}
constexpr panel::PanelBar amplitudeBar(int j) {
    return {.barId = fiveWaveAmplitudeBar[j],
            .scale = &fiveWaveAmplitudeBarScale,
            .value = &FiveWaveParameters.amplitude[j],
            .labelId = fiveWaveAmplitudeLabel[j],
            .decimals = 2,
            .appliesOnChangeOnly = true};
}

// In the order the panel initialises them.
const panel::PanelBar bars[] = {
    {.barId = fiveWavePotentialBar,
     .scale = &potentialEnergyBarScale,
     .value = &FiveWaveParameters.potentialEnergy,
     .labelId = fiveWavePotentialLabel,
     .decimals = 2,
     .appliesOnChangeOnly = false},
    {.barId = fiveWaveTimeStepBar,
     .scale = &timeStepBarScale,
     .value = &FiveWaveParameters.timeStep,
     .labelId = fiveWaveTimeStepLabel,
     .decimals = 2,
     .appliesOnChangeOnly = false},
    {.barId = fiveWaveScaleBar,
     .scale = &horizontalScaleBarScale,
     .value = &FiveWaveParameters.horizontalScale,
     .labelId = 0,
     .decimals = 0,
     .appliesOnChangeOnly = false},
    kineticBar(0),
    amplitudeBar(0),
    kineticBar(1),
    amplitudeBar(1),
    kineticBar(2),
    amplitudeBar(2),
    kineticBar(3),
    amplitudeBar(3),
    kineticBar(4),
    amplitudeBar(4),
};
constexpr int barCount = static_cast<int>(std::size(bars));
// Runs parallel to bars, one state for each entry, and is static so it lasts from one message to
// the next.
panel::PanelBarState states[barCount];
}  // namespace

bool fiveWavePanel(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    return handleFreePanelMessage(dialog, FreePanelLayout{bars, states, barCount, fiveWavePotentialBar}, message);
}

}  // namespace mv::free
