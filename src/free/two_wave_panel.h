// Control panel of "Free Particle: Two Waves": the potential energy on a vertical
// bar, the two kinetic energies on horizontal bars, STOP.
#pragma once
#include "platform/dialog.h"
#include "resources/control_ids.h"
#include "resources/demonstration_catalog.h"

namespace mv::free {

constexpr int twoWaveDialogId = resources::twoWavesInfo.dialogId;

enum TwoWaveControl : int {
    twoWavePotentialBar = resources::potentialBarId,
    twoWavePotentialLabel = resources::potentialLabelId,
    twoWaveKinetic1Bar = resources::kineticBarIds[0],
    twoWaveKinetic1Label = resources::kineticLabelIds[0],
    twoWaveKinetic2Bar = resources::kineticBarIds[1],
    twoWaveKinetic2Label = resources::kineticLabelIds[1],
};

bool twoWavePanel(platform::DialogHost& dialog, const platform::DialogMessage& message);

}  // namespace mv::free
