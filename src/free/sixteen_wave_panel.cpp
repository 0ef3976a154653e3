/*
 * Binds the panel's scroll bars to the atomics in SixteenWaveParameters through one constant
 * table. Each dialog message goes to the shared free-panel handler along with that table and the
 * positions remembered between messages.
 */
#include "free/sixteen_wave_panel.h"

#include <iterator>

#include "free/free_bar_scales.h"
#include "free/free_panel.h"

namespace mv::free {

namespace {
// Builds the entry for index j, 0 to 16, which is component j + 1. With appliesOnChangeOnly set,
// scrollPanelBar stores nothing and returns false when the position equals the last applied one.
constexpr panel::PanelBar amplitudeBar(int j) {
    return {.barId = sixteenWaveAmplitudeBar[j],
            .scale = &sixteenWaveAmplitudeBarScale,
            .value = &SixteenWaveParameters.amplitude[j],
            .labelId = sixteenWaveAmplitudeLabel[j],
            .decimals = 2,
            .appliesOnChangeOnly = true};
}

// In the order the panel initialises them. The time step shows three decimals here.
const panel::PanelBar bars[] = {
    {.barId = sixteenWaveTimeStepBar,
     .scale = &timeStepBarScale,
     .value = &SixteenWaveParameters.timeStep,
     .labelId = sixteenWaveTimeStepLabel,
     .decimals = 3,
     .appliesOnChangeOnly = false},
    {.barId = sixteenWaveMomentumBar,
     .scale = &meanMomentumBarScale,
     .value = &SixteenWaveParameters.meanMomentum,
     .labelId = sixteenWaveMomentumLabel,
     .decimals = 2,
     .appliesOnChangeOnly = false},
    {.barId = sixteenWaveScaleBar,
     .scale = &horizontalScaleBarScale,
     .value = &SixteenWaveParameters.horizontalScale,
     .labelId = 0,
     .decimals = 0,
     .appliesOnChangeOnly = false},
    amplitudeBar(0),
    amplitudeBar(1),
    amplitudeBar(2),
    amplitudeBar(3),
    amplitudeBar(4),
    amplitudeBar(5),
    amplitudeBar(6),
    amplitudeBar(7),
    amplitudeBar(8),
    amplitudeBar(9),
    amplitudeBar(10),
    amplitudeBar(11),
    amplitudeBar(12),
    amplitudeBar(13),
    amplitudeBar(14),
    amplitudeBar(15),
    amplitudeBar(16),
};
// Taken from the table, 3 + 17 = 20 here, so states below has one entry for each bar.
constexpr int barCount = static_cast<int>(std::size(bars));
panel::PanelBarState states[barCount];
}  // namespace

bool sixteenWavePanel(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    // The momentum bar is named as the vertical one, since findScrolledBar matches vertical
    // scrolls to it without looking at the control id.
    return handleFreePanelMessage(dialog, FreePanelLayout{bars, states, barCount, sixteenWaveMomentumBar}, message);
}

}  // namespace mv::free
