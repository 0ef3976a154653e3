/*
 * Binds three energy bars to the atomics of TwoWaveParameters and passes each dialog message to
 * the shared free-panel handler with that table and the remembered positions.
 */
#include "free/two_wave_panel.h"

#include <iterator>

#include "free/free_bar_scales.h"
#include "free/free_panel.h"
#include "free/two_wave_parameters.h"

namespace mv::free {

namespace {
// No bar here sets appliesOnChangeOnly, so scrollPanelBar stores the value again even when the
// position is unchanged.
const panel::PanelBar bars[] = {
    {.barId = twoWavePotentialBar,
     .scale = &potentialEnergyBarScale,
     .value = &TwoWaveParameters.potentialEnergy,
     .labelId = twoWavePotentialLabel,
     .decimals = 2,
     .appliesOnChangeOnly = false},
    {.barId = twoWaveKinetic1Bar,
     .scale = &kineticEnergyBarScale,
     .value = &TwoWaveParameters.kineticEnergy1,
     .labelId = twoWaveKinetic1Label,
     .decimals = 2,
     .appliesOnChangeOnly = false},
    {.barId = twoWaveKinetic2Bar,
     .scale = &kineticEnergyBarScale,
     .value = &TwoWaveParameters.kineticEnergy2,
     .labelId = twoWaveKinetic2Label,
     .decimals = 2,
     .appliesOnChangeOnly = false},
};
constexpr int barCount = static_cast<int>(std::size(bars));
// Kept between messages; initPanelBar sets both positions of an entry from the stored value.
panel::PanelBarState states[barCount];
}  // namespace

bool twoWavePanel(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    return handleFreePanelMessage(dialog, FreePanelLayout{bars, states, barCount, twoWavePotentialBar}, message);
}

}  // namespace mv::free
