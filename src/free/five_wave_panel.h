// Control panel of "Free Particle: Five Waves" (dialog 107): five amplitudes, five kinetic
// energies, the potential energy (vertical bar), the time step and the horizontal scale, STOP.
#pragma once
#include "free/five_wave_parameters.h"
#include "platform/dialog.h"
#include "resources/demonstration_catalog.h"

namespace mv::free {

constexpr int fiveWaveDialogId = resources::fiveWavesInfo.dialogId;

enum FiveWaveControl : int {
    fiveWavePotentialBar = 1008,
    fiveWavePotentialLabel = 1009,
    fiveWaveTimeStepBar = 1049,
    fiveWaveTimeStepLabel = 1050,
    fiveWaveScaleBar = 1055,
};

// Component j (1 to 5) at index j - 1.
constexpr int fiveWaveKineticBar[fiveWaveComponents] = {1010, 1012, 1014, 1015, 1016};
constexpr int fiveWaveKineticLabel[fiveWaveComponents] = {1011, 1013, 1018, 1023, 1024};
constexpr int fiveWaveAmplitudeBar[fiveWaveComponents] = {1033, 1035, 1038, 1039, 1040};
constexpr int fiveWaveAmplitudeLabel[fiveWaveComponents] = {1034, 1036, 1041, 1042, 1043};

bool fiveWavePanel(platform::DialogHost& dialog, const platform::DialogMessage& message);

}  // namespace mv::free
