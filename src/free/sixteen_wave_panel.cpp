#include "free/free_bar_scales.h"
#include "free/sixteen_wave_panel.h"

#include "free/free_panel.h"

namespace mv::free {

namespace {
constexpr panel::PanelBar amplitudeBar(int j) {
    return {sixteenWaveAmplitudeBar[j], &sixteenWaveAmplitudeBarScale, &SixteenWaveParameters.amplitude[j],
            sixteenWaveAmplitudeLabel[j], 2, true};
}

// In the order the panel initialises them. The time step shows three decimals here.
const panel::PanelBar bars[] = {
    {sixteenWaveTimeStepBar, &timeStepBarScale, &SixteenWaveParameters.timeStep, sixteenWaveTimeStepLabel, 3, false},
    {sixteenWaveMomentumBar, &meanMomentumBarScale, &SixteenWaveParameters.meanMomentum, sixteenWaveMomentumLabel, 2,
     false},
    {sixteenWaveScaleBar, &horizontalScaleBarScale, &SixteenWaveParameters.horizontalScale, 0, 0, false},
    amplitudeBar(0),  amplitudeBar(1),  amplitudeBar(2),  amplitudeBar(3),  amplitudeBar(4),  amplitudeBar(5),
    amplitudeBar(6),  amplitudeBar(7),  amplitudeBar(8),  amplitudeBar(9),  amplitudeBar(10), amplitudeBar(11),
    amplitudeBar(12), amplitudeBar(13), amplitudeBar(14), amplitudeBar(15), amplitudeBar(16),
};
constexpr int barCount = static_cast<int>(sizeof bars / sizeof bars[0]);
panel::PanelBarState states[barCount];
}  // namespace

bool sixteenWavePanel(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    return handleFreePanelMessage(dialog, FreePanelLayout{bars, states, barCount, sixteenWaveMomentumBar}, message);
}

}  // namespace mv::free
