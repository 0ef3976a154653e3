// The control panel of the six bound-state Demonstrations: 17 amplitude bars, the Alpha bar with
// its preset, the time-step bar, START (where the panel has it) and STOP. One procedure serves
// all six panels; what differs between them is a BoundPanelConfig.
#pragma once
#include <cstdint>

#include "panel/bar_scale.h"
#include "platform/dialog.h"
#include "resources/control_ids.h"
#include "states/eigen_basis.h"

namespace mv::bound {

struct BoundPanelConfig {
    int dialogId;
    bool hasStart;             // START button and the START/STOP handshake
    bool setsAlphaOnOpen;      // false: alpha is shown as found
    float openingAlpha;        // the alpha the panel sets when it opens
    void (*openingPreset)();   // run when the panel opens; nullptr: amplitudes shown as found
    void (*alphaBarPreset)();  // run whenever the Alpha bar moves
};

// Control identifiers; the amplitude rows at index n = state.
using resources::alphaBarId;
using resources::alphaLabelId;
using resources::amplitudeBarIds;
using resources::amplitudeLabelIds;
using resources::timeStepBarId;
using resources::timeStepLabelId;
static_assert(resources::amplitudeRowCount == states::stateCount, "one amplitude row a state");

// Bar scales and ranges, the same in all six panels.
constexpr int amplitudeScale = 200;
constexpr int timeStepScale = 200;
constexpr int alphaScale = 80;
constexpr int amplitudeBarMin = 1, amplitudeBarMax = 201;
constexpr int timeStepBarMin = 1, timeStepBarMax = 100;
constexpr int alphaBarMin = 1, alphaBarMax = 201;
// Amplitudes 0 to 1.00 in steps of 0.005 from the left end; time steps of 0.005 fs; alpha 2.50
// at the top (position 1) down to 0 at the bottom in steps of 0.0125.
constexpr panel::BarScale amplitudeBarScale{.minimum = amplitudeBarMin,
                                            .maximum = amplitudeBarMax,
                                            .anchor = amplitudeBarMin,
                                            .direction = +1,
                                            .unitsPerValue = amplitudeScale,
                                            .offset = 0.0};
constexpr panel::BarScale timeStepBarScale{.minimum = timeStepBarMin,
                                           .maximum = timeStepBarMax,
                                           .anchor = 0,
                                           .direction = +1,
                                           .unitsPerValue = timeStepScale,
                                           .offset = 0.0};
constexpr panel::BarScale alphaBarScale{.minimum = alphaBarMin,
                                        .maximum = alphaBarMax,
                                        .anchor = alphaBarMax,
                                        .direction = -1,
                                        .unitsPerValue = alphaScale,
                                        .offset = 0.0};

// Position from value: the single-precision value times the scale in double, truncated toward
// zero, so a value stored just below its decimal lands one step off the position that made it.
int amplitudePositionFromValue(float amplitude);
int alphaPositionFromValue(float alpha);
// Value from position, in double, stored as single precision.
float amplitudeFromPosition(int position);
float timeStepFromPosition(int position);
float alphaFromPosition(int position);

bool boundPanelProcedure(const BoundPanelConfig& config, platform::DialogHost& dialog,
                         const platform::DialogMessage& message);

}  // namespace mv::bound
