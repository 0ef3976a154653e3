// Control panels of the three free-particle Demonstrations. The numbers in the value statics
// are placeholders; every panel sets them from its parameters when it opens.
#include <iterator>

#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"

namespace mv::resources {

namespace {
// The short names keep one control to a line in the tables below, whose fields run kind,
// identifier, text, x, y, width, height: the five-wave STOP stands at 127, 14 and is 50 wide and
// 14 high. STOP is the single button of each panel here, in agreement with waitsForStart being
// false for these three in the catalogue.
constexpr platform::ControlKind button = platform::ControlKind::defaultPushButton;
// Serves both fixed captions and value texts; the value texts take their identifiers from
// control_ids.h, since the panels write to them. Plain numbers hold within one panel only: 1059 is
// the text "Zoom In" for five waves but amplitudeBarIds[8] for sixteen, so the zoom texts there
// need other numbers, 1090 and 1091. Check a new number against the whole table it goes into,
// including the values behind the named arrays.
constexpr platform::ControlKind text = platform::ControlKind::staticLeft;
// A frame does not offset the rows inside it; they keep panel coordinates. The five-wave
// Amplitudes frame runs from y 38 to 141, and its lowest bar, at 123 with height 10, ends at 133.
// Moving a frame therefore means moving its controls too.
constexpr platform::ControlKind group = platform::ControlKind::groupBox;
// The kind decides which scroll message a bar sends, hScroll here and vScroll for vBar, so the
// scrollKind of the ParameterField with the same barId has to agree with it.
constexpr platform::ControlKind hBar = platform::ControlKind::horizontalScrollBar;
// Used once in each panel, under identifier 1008 every time: potential energy for two and five
// waves, mean momentum for sixteen. The identifier alone does not tell which of the two is meant.
constexpr platform::ControlKind vBar = platform::ControlKind::verticalScrollBar;

// ---- two waves
const platform::ControlTemplate twoWaveControls[] = {
    {button, stopButtonId, "STOP", 323, 7, 50, 14},
    {vBar, potentialBarId, "", 25, 7, 13, 80},
    {text, potentialLabelId, "-2.00", 68, 25, 18, 10},
    {hBar, kineticBarIds[0], "", 126, 70, 88, 11},
    {text, 1000, "Potential Energy", 42, 16, 54, 9},
    {text, kineticLabelIds[0], "2.22", 150, 55, 14, 10},
    {hBar, kineticBarIds[1], "", 235, 71, 84, 10},
    {text, kineticLabelIds[1], "5.55", 258, 55, 16, 10},
    {text, 1015, "Component Wave 1", 126, 43, 66, 9},
    {text, 1016, "Component Wave 2", 235, 43, 64, 9},
    {text, 1017, "Ekin =", 126, 55, 22, 10},
    {text, 1018, "Ekin =", 235, 55, 22, 10},
    {text, 1019, "Epot =", 41, 25, 22, 10},
    {text, 1020, "eV", 86, 25, 11, 10},
    {text, 1021, "eV", 167, 55, 11, 10},
    {text, 1022, "eV", 274, 55, 11, 10},
};

// ---- five waves
const platform::ControlTemplate fiveWaveControls[] = {
    {button, stopButtonId, "STOP", 127, 14, 50, 14},

    {group, unaddressedId, "Amplitudes", 5, 38, 186, 103},
    {text, 1002, "Wave", 11, 52, 19, 9},
    {text, 1048, "1", 12, 125, 8, 10},
    {hBar, amplitudeBarIds[1], "", 25, 123, 133, 10},
    {text, amplitudeLabelIds[1], "2.00", 162, 124, 16, 10},
    {text, 1047, "2", 12, 109, 8, 10},
    {hBar, amplitudeBarIds[2], "", 25, 108, 133, 10},
    {text, amplitudeLabelIds[2], "2.00", 163, 109, 16, 10},
    {text, 1046, "3", 12, 93, 8, 10},
    {hBar, amplitudeBarIds[3], "", 25, 93, 133, 10},
    {text, amplitudeLabelIds[3], "2.00", 163, 95, 16, 10},
    {text, 1045, "4", 12, 79, 8, 10},
    {hBar, amplitudeBarIds[4], "", 25, 78, 133, 10},
    {text, amplitudeLabelIds[4], "2.00", 164, 79, 16, 10},
    {text, 1044, "5", 12, 63, 8, 10},
    {hBar, amplitudeBarIds[5], "", 25, 63, 133, 10},
    {text, amplitudeLabelIds[5], "2.00", 164, 64, 16, 10},

    {group, unaddressedId, "Kinetic Energies", 5, 166, 186, 103},
    {text, 1001, "Wave", 11, 182, 19, 9},
    {text, 1032, "1", 11, 255, 8, 10},
    {hBar, kineticBarIds[0], "", 18, 253, 133, 10},
    {text, kineticLabelIds[0], "2.22", 155, 252, 16, 10},
    {text, 1021, "eV", 173, 253, 11, 10},
    {text, 1031, "2", 11, 239, 8, 10},
    {hBar, kineticBarIds[1], "", 18, 238, 133, 10},
    {text, kineticLabelIds[1], "2.22", 156, 239, 16, 10},
    {text, 1025, "eV", 173, 239, 11, 10},
    {text, 1030, "3", 11, 223, 8, 10},
    {hBar, kineticBarIds[2], "", 18, 223, 133, 10},
    {text, kineticLabelIds[2], "2.22", 156, 225, 16, 10},
    {text, 1022, "eV", 173, 225, 11, 10},
    {text, 1029, "4", 11, 209, 8, 10},
    {hBar, kineticBarIds[3], "", 18, 208, 133, 10},
    {text, kineticLabelIds[3], "2.22", 157, 209, 16, 10},
    {text, 1026, "eV", 173, 208, 11, 10},
    {text, 1028, "5", 11, 193, 8, 10},
    {hBar, kineticBarIds[4], "", 18, 193, 133, 10},
    {text, kineticLabelIds[4], "2.22", 157, 194, 16, 10},
    {text, 1027, "eV", 173, 193, 11, 10},

    {text, 1000, "Potential Energy", 5, 282, 54, 9},
    {text, 1019, "Epot =", 5, 292, 22, 10},
    {text, potentialLabelId, "-2.00", 33, 292, 18, 10},
    {text, 1020, "eV", 51, 292, 11, 10},
    {vBar, potentialBarId, "", 5, 305, 13, 82},

    {group, unaddressedId, "Horizontal Scale", 41, 304, 150, 38},
    {text, 1059, "Zoom In", 52, 315, 29, 10},
    {text, 1060, "Zoom Out", 140, 315, 36, 10},
    {hBar, horizontalScaleBarId, "", 50, 326, 129, 10},

    {group, unaddressedId, "Display Speed", 41, 349, 150, 38},
    {text, 1053, "slow", 52, 360, 15, 10},
    {text, 1054, "fast", 119, 361, 15, 10},
    {hBar, timeStepBarId, "", 50, 371, 83, 10},
    {text, timeStepCaptionId, "dt =", 139, 371, 15, 10},
    {text, timeStepLabelId, "3.33", 155, 371, 16, 10},
    {text, timeStepUnitId, "fs", 173, 371, 8, 10},
};

// ---- sixteen waves; amplitude rows bottom (component 1) to top (component 17),
// each labelled with ten times its momentum offset.
const platform::ControlTemplate sixteenWaveControls[] = {
    {button, stopButtonId, "STOP", 127, 14, 50, 14},

    {group, unaddressedId, "Amplitudes", 4, 34, 187, 238},
    {text, 1047, "-8", 15, 255, 8, 10},
    {hBar, amplitudeBarIds[0], "", 27, 256, 133, 10},
    {text, amplitudeLabelIds[0], "2.00", 163, 256, 16, 10},
    {text, 1046, "-7", 15, 242, 8, 10},
    {hBar, amplitudeBarIds[1], "", 27, 243, 133, 10},
    {text, amplitudeLabelIds[1], "2.00", 163, 243, 16, 10},
    {text, 1045, "-6", 15, 229, 8, 10},
    {hBar, amplitudeBarIds[2], "", 27, 230, 133, 10},
    {text, amplitudeLabelIds[2], "2.00", 163, 230, 16, 10},
    {text, 1044, "-5", 15, 216, 8, 10},
    {hBar, amplitudeBarIds[3], "", 27, 217, 133, 10},
    {text, amplitudeLabelIds[3], "2.00", 163, 217, 16, 10},
    {text, 1068, "-4", 15, 202, 8, 10},
    {hBar, amplitudeBarIds[4], "", 27, 204, 133, 10},
    {text, amplitudeLabelIds[4], "2.00", 163, 204, 16, 10},
    {text, 1067, "-3", 15, 190, 8, 10},
    {hBar, amplitudeBarIds[5], "", 27, 191, 133, 10},
    {text, amplitudeLabelIds[5], "2.00", 163, 191, 16, 10},
    {text, 1066, "-2", 15, 177, 8, 10},
    {hBar, amplitudeBarIds[6], "", 27, 178, 133, 10},
    {text, amplitudeLabelIds[6], "2.00", 163, 178, 16, 10},
    {text, 1065, "-1", 15, 164, 8, 10},
    {hBar, amplitudeBarIds[7], "", 27, 165, 133, 10},
    {text, amplitudeLabelIds[7], "2.00", 163, 165, 16, 10},
    {text, 1064, "0", 15, 151, 8, 10},
    {hBar, amplitudeBarIds[8], "", 27, 152, 133, 10},
    {text, amplitudeLabelIds[8], "2.00", 163, 152, 16, 10},
    {text, 1074, "1", 15, 138, 8, 10},
    {hBar, amplitudeBarIds[9], "", 27, 139, 133, 10},
    {text, amplitudeLabelIds[9], "2.00", 163, 139, 16, 10},
    {text, 1073, "2", 15, 125, 8, 10},
    {hBar, amplitudeBarIds[10], "", 27, 126, 133, 10},
    {text, amplitudeLabelIds[10], "2.00", 163, 126, 16, 10},
    {text, 1077, "3", 15, 112, 8, 10},
    {hBar, amplitudeBarIds[11], "", 27, 113, 133, 10},
    {text, amplitudeLabelIds[11], "2.00", 163, 113, 16, 10},
    {text, 1080, "4", 15, 98, 8, 10},
    {hBar, amplitudeBarIds[12], "", 27, 100, 133, 10},
    {text, amplitudeLabelIds[12], "2.00", 163, 100, 16, 10},
    {text, 1086, "5", 15, 86, 8, 10},
    {hBar, amplitudeBarIds[13], "", 27, 87, 133, 10},
    {text, amplitudeLabelIds[13], "2.00", 163, 87, 16, 10},
    {text, 1085, "6", 15, 73, 8, 10},
    {hBar, amplitudeBarIds[14], "", 27, 74, 133, 10},
    {text, amplitudeLabelIds[14], "2.00", 163, 74, 16, 10},
    {text, 1089, "7", 15, 60, 8, 10},
    {hBar, amplitudeBarIds[15], "", 27, 61, 133, 10},
    {text, amplitudeLabelIds[15], "2.00", 163, 61, 16, 10},
    {text, 1048, "8", 15, 48, 8, 10},
    {hBar, amplitudeBarIds[16], "", 27, 48, 133, 10},
    {text, amplitudeLabelIds[16], "2.00", 163, 48, 16, 10},

    {vBar, meanMomentumBarId, "", 19, 290, 12, 71},
    {text, unaddressedId, "pMean =", 39, 291, 29, 8},
    {text, meanMomentumLabelId, "-2.00", 70, 291, 17, 8},

    {group, unaddressedId, "Horizontal Scale", 41, 313, 150, 38},
    {text, 1090, "Zoom In", 52, 324, 29, 10},
    {text, 1091, "Zoom Out", 140, 324, 36, 10},
    {hBar, horizontalScaleBarId, "", 50, 335, 129, 10},

    {group, unaddressedId, "Display Speed", 41, 364, 150, 38},
    {text, 1053, "slow", 52, 375, 15, 10},
    {text, 1054, "fast", 119, 377, 15, 10},
    {hBar, timeStepBarId, "", 50, 386, 83, 10},
    {text, timeStepCaptionId, "dt =", 139, 386, 15, 10},
    {text, timeStepLabelId, "3.33", 155, 386, 16, 10},
    {text, timeStepUnitId, "fs", 173, 386, 8, 10},
};
}  // namespace

// A wide, low strip, unlike the two tall columns below: it starts at x 100 and is 380 wide, so it
// ends at 480, where the others begin. It uses only the first two kinetic bars. Its caption "Ekin
// =" for wave 2 has the number 1018, which is also kineticLabelIds[2], so a third wave could not
// be added without renumbering that text.
const platform::DialogTemplate twoWavesDialogTemplate = {
    .id = twoWavesDialogId,
    .caption = nullptr,
    .fontFace = "MS Sans Serif",
    .fontPoints = 8,
    .x = 100,
    .y = 335,
    .cx = 380,
    .cy = 94,
    .centred = false,
    .controls = twoWaveControls,
    .controlCount = static_cast<int>(std::size(twoWaveControls)),
};
// The two blocks index their waves differently: wave w has amplitudeBarIds[w] but kineticBarIds[w
// - 1], so wave 3 owns bars 1038 and 1014. The number texts beside the amplitude bars are one off
// from amplitudeNumberLabelIds: wave 1 has 1048, which is entry 0. The lowest controls end at 349
// + 38 = 387, within the height of 394, so a further row needs a larger cy.
const platform::DialogTemplate fiveWavesDialogTemplate = {
    .id = fiveWavesDialogId,
    .caption = nullptr,
    .fontFace = "MS Sans Serif",
    .fontPoints = 8,
    .x = 480,
    .y = 60,
    .cx = 198,
    .cy = 394,
    .centred = false,
    .controls = fiveWaveControls,
    .controlCount = static_cast<int>(std::size(fiveWaveControls)),
};
// Seventeen components fill rows 0 to 16; row k is labelled k - 8, so row 0 reads -8, an offset of
// -0.8, and row 8 reads 0. The bars stand at 256 - 13 * k and share their identifiers with the
// bound-state rows, so an index into amplitudeBarIds means the same row in both. The number texts
// follow neither rule: they sit zero to two units above their bar, and row k has
// amplitudeNumberLabelIds[k + 1], with row 16 taking entry 0.
const platform::DialogTemplate sixteenWavesDialogTemplate = {
    .id = sixteenWavesDialogId,
    .caption = nullptr,
    .fontFace = "MS Sans Serif",
    .fontPoints = 8,
    .x = 480,
    .y = 60,
    .cx = 198,
    .cy = 409,
    .centred = false,
    .controls = sixteenWaveControls,
    .controlCount = static_cast<int>(std::size(sixteenWaveControls)),
};

}  // namespace mv::resources
