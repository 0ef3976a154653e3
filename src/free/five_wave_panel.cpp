#include "free/free_bar_scales.h"
#include "free/five_wave_panel.h"

#include "free/free_panel.h"

namespace mv::free {

namespace {
constexpr panel::PanelBar kineticBar(int j) {
    return {fiveWaveKineticBar[j], &kineticEnergyBarScale, &FiveWaveParameters.kineticEnergy[j], fiveWaveKineticLabel[j],
            2, true};
}
constexpr panel::PanelBar amplitudeBar(int j) {
    return {fiveWaveAmplitudeBar[j], &fiveWaveAmplitudeBarScale, &FiveWaveParameters.amplitude[j],
            fiveWaveAmplitudeLabel[j], 2, true};
}

// In the order the panel initialises them.
const panel::PanelBar bars[] = {
    {fiveWavePotentialBar, &potentialEnergyBarScale, &FiveWaveParameters.potentialEnergy, fiveWavePotentialLabel, 2, false},
    {fiveWaveTimeStepBar, &timeStepBarScale, &FiveWaveParameters.timeStep, fiveWaveTimeStepLabel, 2, false},
    {fiveWaveScaleBar, &horizontalScaleBarScale, &FiveWaveParameters.horizontalScale, 0, 0, false},
    kineticBar(0), amplitudeBar(0),
    kineticBar(1), amplitudeBar(1),
    kineticBar(2), amplitudeBar(2),
    kineticBar(3), amplitudeBar(3),
    kineticBar(4), amplitudeBar(4),
};
constexpr int barCount = static_cast<int>(sizeof bars / sizeof bars[0]);
panel::PanelBarState states[barCount];
}  // namespace

bool fiveWavePanel(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    return handleFreePanelMessage(dialog, FreePanelLayout{bars, states, barCount, fiveWavePotentialBar}, message);
}

}  // namespace mv::free
