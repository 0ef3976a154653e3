// Control panel of "Free Particle: Sixteen Waves": 17 amplitudes (rows bottom to
// top), the mean momentum (vertical bar), the time step and the horizontal scale, STOP.
#pragma once
#include "free/sixteen_wave_parameters.h"
#include "platform/dialog.h"
#include "resources/control_ids.h"
#include "resources/demonstration_catalog.h"

namespace mv::free {

constexpr int sixteenWaveDialogId = resources::sixteenWavesInfo.dialogId;

enum SixteenWaveControl : int {
    sixteenWaveMomentumBar = resources::meanMomentumBarId,
    sixteenWaveMomentumLabel = resources::meanMomentumLabelId,
    sixteenWaveTimeStepBar = resources::timeStepBarId,
    sixteenWaveTimeStepLabel = resources::timeStepLabelId,
    sixteenWaveScaleBar = resources::horizontalScaleBarId,
};

// Component j (1 to 17) at index j - 1, on amplitude row j - 1.
static_assert(resources::amplitudeRowCount == sixteenWaveComponents, "one amplitude row a component");
inline constexpr const int (&sixteenWaveAmplitudeBar)[sixteenWaveComponents] = resources::amplitudeBarIds;
inline constexpr const int (&sixteenWaveAmplitudeLabel)[sixteenWaveComponents] = resources::amplitudeLabelIds;

bool sixteenWavePanel(platform::DialogHost& dialog, const platform::DialogMessage& message);

}  // namespace mv::free
