// Control panel of "Free Particle: Sixteen Waves" (dialog 109): 17 amplitudes (rows bottom to
// top), the mean momentum (vertical bar), the time step and the horizontal scale, STOP.
#pragma once
#include "free/sixteen_wave_parameters.h"
#include "platform/dialog.h"
#include "resources/demonstration_catalog.h"

namespace mv::free {

constexpr int sixteenWaveDialogId = resources::sixteenWavesInfo.dialogId;

enum SixteenWaveControl : int {
    sixteenWaveMomentumBar = 1008,
    sixteenWaveMomentumLabel = 1009,
    sixteenWaveTimeStepBar = 1049,
    sixteenWaveTimeStepLabel = 1050,
    sixteenWaveScaleBar = 1055,
};

// Component j (1 to 17) at index j - 1.
constexpr int sixteenWaveAmplitudeBar[sixteenWaveComponents] = {
    1003, 1033, 1035, 1038, 1039, 1040, 1056, 1058, 1059, 1060, 1069, 1070, 1075, 1078, 1081, 1082, 1087,
};
constexpr int sixteenWaveAmplitudeLabel[sixteenWaveComponents] = {
    1004, 1034, 1036, 1041, 1042, 1043, 1057, 1061, 1062, 1063, 1071, 1072, 1076, 1079, 1083, 1084, 1088,
};

bool sixteenWavePanel(platform::DialogHost& dialog, const platform::DialogMessage& message);

}  // namespace mv::free
