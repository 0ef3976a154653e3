#include "free/free_bar_scales.h"
#include "free/two_wave_panel.h"

#include "free/free_panel.h"
#include "free/two_wave_parameters.h"

namespace mv::free {

namespace {
const panel::PanelBar bars[] = {
    {twoWavePotentialBar, &potentialEnergyBarScale, &TwoWaveParameters.potentialEnergy, twoWavePotentialLabel, 2, false},
    {twoWaveKinetic1Bar, &kineticEnergyBarScale, &TwoWaveParameters.kineticEnergy1, twoWaveKinetic1Label, 2, false},
    {twoWaveKinetic2Bar, &kineticEnergyBarScale, &TwoWaveParameters.kineticEnergy2, twoWaveKinetic2Label, 2, false},
};
constexpr int barCount = static_cast<int>(sizeof bars / sizeof bars[0]);
panel::PanelBarState states[barCount];
}  // namespace

bool twoWavePanel(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    return handleFreePanelMessage(dialog, FreePanelLayout{bars, states, barCount, twoWavePotentialBar}, message);
}

}  // namespace mv::free
