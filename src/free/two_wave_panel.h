// Control panel of "Free Particle: Two Waves" (dialog 106): the potential energy on a vertical
// bar, the two kinetic energies on horizontal bars, STOP.
#pragma once
#include "platform/dialog.h"
#include "resources/demonstration_catalog.h"

namespace mv::free {

constexpr int twoWaveDialogId = resources::twoWavesInfo.dialogId;

enum TwoWaveControl : int {
    twoWavePotentialBar = 1008,
    twoWavePotentialLabel = 1009,
    twoWaveKinetic1Bar = 1010,
    twoWaveKinetic1Label = 1011,
    twoWaveKinetic2Bar = 1012,
    twoWaveKinetic2Label = 1013,
};

bool twoWavePanel(platform::DialogHost& dialog, const platform::DialogMessage& message);

}  // namespace mv::free
