/*
 * Finds a bar's descriptive name, the label holding its value and the text around that value, from
 * the dialog and bar ids. Pairs that match no rule give an empty BarName, and barValueText later
 * joins the label's text with the stored prefix and suffix.
 */
#include "resources/bar_names.h"

#include "resources/control_ids.h"
#include "resources/dialog_ids.h"

namespace mv::resources {

namespace {
bool isBoundPanel(int dialogId) {
    switch (dialogId) {
    case harmonicDialogId:
    case morseDialogId:
    case morse2DialogId:
    case boxDialogId:
    case doubleBoxDialogId:
    case thinWallBoxDialogId: return true;
    default: return false;
    }
}
}  // namespace

BarName barName(int dialogId, int barId) {
    const bool bound = isBoundPanel(dialogId);
    const bool sixteen = dialogId == sixteenWavesDialogId;
    const bool free = dialogId == twoWavesDialogId || dialogId == fiveWavesDialogId || sixteen;
    // Past this line a panel is either bound or free, so !bound below means two, five or sixteen
    // waves.
    if (!bound && !free) return {};
    if (barId == timeStepBarId && dialogId != twoWavesDialogId)
        return {"Display Speed", timeStepLabelId, "dt = ", " fs"};
    if (bound && barId == alphaBarId) return {"Alpha", alphaLabelId};
    if (sixteen && barId == meanMomentumBarId) return {"pMean", meanMomentumLabelId};
    if (!bound && !sixteen && barId == potentialBarId) return {"Potential Energy", potentialLabelId, "", " eV"};
    if (!bound && dialogId != twoWavesDialogId && barId == horizontalScaleBarId) return {"Horizontal Scale"};
    if (!bound && !sixteen) {
        const int waves = dialogId == twoWavesDialogId ? 2 : kineticWaveCount;
        for (int k = 0; k < waves; ++k) {
            if (barId == kineticBarIds[k])
                return {"Kinetic Energy of wave " + std::to_string(k + 1), kineticLabelIds[k], "", " eV"};
        }
    }
    // Keeps the two-wave panel out of the amplitude rows, which it would otherwise search in vain.
    if (dialogId == twoWavesDialogId) return {};
    // Five waves use rows 1 to 5 (wave 1 to 5); sixteen waves all 17 components, 1 at the bottom.
    for (int n = 0; n < amplitudeRowCount; ++n) {
        // Row 0 is state 0 on a bound panel but component 1 with sixteen waves; with five waves it
        // has no name.
        if (barId != amplitudeBarIds[n]) continue;
        if (bound) return {"Amplitude of state " + std::to_string(n), amplitudeLabelIds[n]};
        if (sixteen) return {"Amplitude of component " + std::to_string(n + 1), amplitudeLabelIds[n]};
        if (n >= 1 && n <= 5) return {"Amplitude of wave " + std::to_string(n), amplitudeLabelIds[n]};
    }
    return {};
}

// A label text of 0.5 for the time step bar becomes "dt = 0.5 fs"; a negative label id gives an
// empty string.
std::string barValueText(const BarName& bar, const std::string& labelText) {
    if (bar.valueLabelId < 0) return {};
    return bar.valuePrefix + labelText + bar.valueSuffix;
}

}  // namespace mv::resources
