// The identifiers of the controls the program addresses in its dialogs: the templates give them
// to the controls, the panels set and read them, and scroll messages name their sender by them.
// Texts and frames nothing addresses keep their own number in the template.
#pragma once
#include "platform/dialog.h"

namespace mv::resources {

// A text or frame that no procedure addresses.
inline constexpr int unaddressedId = -1;

// OK of the About box, STOP and START of the panels: Enter and Esc give the same commands.
inline constexpr int okButtonId = platform::commandOk;
inline constexpr int stopButtonId = platform::commandOk;
inline constexpr int startButtonId = platform::commandCancel;

// The free-particle panels' vertical bar and its value: the potential energy of two and five
// waves, the mean momentum of sixteen waves.
inline constexpr int potentialBarId = 1008;
inline constexpr int potentialLabelId = 1009;
inline constexpr int meanMomentumBarId = potentialBarId;
inline constexpr int meanMomentumLabelId = potentialLabelId;

// The kinetic energies of the component waves, wave 1 first (two waves have the first two).
inline constexpr int kineticWaveCount = 5;
inline constexpr int kineticBarIds[kineticWaveCount] = {1010, 1012, 1014, 1015, 1016};
inline constexpr int kineticLabelIds[kineticWaveCount] = {1011, 1013, 1018, 1023, 1024};

// Display speed (the time step) of five and sixteen waves and the bound states: the bar, its
// value, and the texts "dt =" and "fs" the value stands between.
inline constexpr int timeStepBarId = 1049;
inline constexpr int timeStepLabelId = 1050;
inline constexpr int timeStepCaptionId = 1051;
inline constexpr int timeStepUnitId = 1052;

// The horizontal scale of five and sixteen waves.
inline constexpr int horizontalScaleBarId = 1055;

// The bound-state panels' Alpha bar and its value.
inline constexpr int alphaBarId = 1005;
inline constexpr int alphaLabelId = 1006;

// The 17 amplitude rows of the sixteen-wave and bound-state panels, row 0 at the bottom: the
// bar, its value and (bound states) the number of the state. Five waves use rows 1 to 5.
inline constexpr int amplitudeRowCount = 17;
inline constexpr int amplitudeBarIds[amplitudeRowCount] = {1003, 1033, 1035, 1038, 1039, 1040, 1056, 1058, 1059,
                                                           1060, 1069, 1070, 1075, 1078, 1081, 1082, 1087};
inline constexpr int amplitudeLabelIds[amplitudeRowCount] = {1004, 1034, 1036, 1041, 1042, 1043, 1057, 1061, 1062,
                                                             1063, 1071, 1072, 1076, 1079, 1083, 1084, 1088};
inline constexpr int amplitudeNumberLabelIds[amplitudeRowCount] = {1048, 1047, 1046, 1045, 1044, 1068, 1067, 1066, 1065,
                                                                   1064, 1074, 1073, 1077, 1080, 1086, 1085, 1089};

}  // namespace mv::resources
