// Control panel of "Free Particle: Five Waves": five amplitudes, five kinetic
// energies, the potential energy (vertical bar), the time step and the horizontal scale, STOP.
#pragma once
#include "free/five_wave_parameters.h"
#include "platform/dialog.h"
#include "resources/control_ids.h"
#include "resources/demonstration_catalog.h"

namespace mv::free {

constexpr int fiveWaveDialogId = resources::fiveWavesInfo.dialogId;

enum FiveWaveControl : int {
    fiveWavePotentialBar = resources::potentialBarId,
    fiveWavePotentialLabel = resources::potentialLabelId,
    fiveWaveTimeStepBar = resources::timeStepBarId,
    fiveWaveTimeStepLabel = resources::timeStepLabelId,
    fiveWaveScaleBar = resources::horizontalScaleBarId,
};

// Component j (1 to 5) at index j - 1; the amplitudes on amplitude rows 1 to 5.
static_assert(resources::kineticWaveCount == fiveWaveComponents, "one kinetic-energy bar a component");
inline constexpr const int (&fiveWaveKineticBar)[fiveWaveComponents] = resources::kineticBarIds;
inline constexpr const int (&fiveWaveKineticLabel)[fiveWaveComponents] = resources::kineticLabelIds;
constexpr int fiveWaveAmplitudeBar[fiveWaveComponents] = {resources::amplitudeBarIds[1], resources::amplitudeBarIds[2],
                                                          resources::amplitudeBarIds[3], resources::amplitudeBarIds[4],
                                                          resources::amplitudeBarIds[5]};
constexpr int fiveWaveAmplitudeLabel[fiveWaveComponents] = {
    resources::amplitudeLabelIds[1], resources::amplitudeLabelIds[2], resources::amplitudeLabelIds[3],
    resources::amplitudeLabelIds[4], resources::amplitudeLabelIds[5]};

bool fiveWavePanel(platform::DialogHost& dialog, const platform::DialogMessage& message);

}  // namespace mv::free
