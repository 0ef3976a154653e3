/*
 * Ties each settable bound-state parameter to the scroll bar that sets it. A table row joins a
 * name to a control, a scroll direction, a value range, a function that finds the bar position for
 * an asked value and one that reads the value now in force. The position functions use the panel's
 * own bar scales, while the readers load the live BoundRunParameters; nothing here writes to that
 * record.
 */
#include "bound/bound_parameter_fields.h"

#include "bound/bound_panel.h"
#include "bound/bound_run_parameters.h"

namespace mv::bound {

namespace {
// A reader takes no argument, so the state index is a template argument and each amplitude row
// names its own instance.
template <int n>
float amplitudeValue() {
    return loadParameter(BoundRunParameters.amplitude[n]);
}
float timeStepValue() { return loadParameter(BoundRunParameters.timeStep); }
float alphaValue() { return loadParameter(BoundRunParameters.alpha); }

}  // namespace

// Finds the nearest position where amplitudePositionFromValue truncates: 0.42f is stored just
// below 0.42, so 200 times it falls just short of 84, yet the position found is 85, whose value is
// 84 / 200.
int nearestAmplitudePosition(float amplitude) { return panel::nearestBarPosition(amplitudeBarScale, amplitude); }
int nearestTimeStepPosition(float timeStep) { return panel::nearestBarPosition(timeStepBarScale, timeStep); }
// This scale runs downwards from position 201: alpha 2.0 is 160 steps of 1 / 80, which gives
// position 41.
int nearestAlphaPosition(float alpha) { return panel::nearestBarPosition(alphaBarScale, alpha); }

// The amplitude rows must stay first and in state order, because boundSceneSettings takes the name
// for state n from row n. The limits are the values at the bars' ends, such as 1 / 200 = 0.005 and
// 100 / 200 = 0.5 for the time step.
const run::ParameterField boundParameterFields[boundParameterFieldCount] = {
    {"amplitude[0]", amplitudeBarIds[0], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<0>},
    {"amplitude[1]", amplitudeBarIds[1], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<1>},
    {"amplitude[2]", amplitudeBarIds[2], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<2>},
    {"amplitude[3]", amplitudeBarIds[3], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<3>},
    {"amplitude[4]", amplitudeBarIds[4], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<4>},
    {"amplitude[5]", amplitudeBarIds[5], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<5>},
    {"amplitude[6]", amplitudeBarIds[6], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<6>},
    {"amplitude[7]", amplitudeBarIds[7], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<7>},
    {"amplitude[8]", amplitudeBarIds[8], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<8>},
    {"amplitude[9]", amplitudeBarIds[9], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<9>},
    {"amplitude[10]", amplitudeBarIds[10], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<10>},
    {"amplitude[11]", amplitudeBarIds[11], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<11>},
    {"amplitude[12]", amplitudeBarIds[12], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<12>},
    {"amplitude[13]", amplitudeBarIds[13], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<13>},
    {"amplitude[14]", amplitudeBarIds[14], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<14>},
    {"amplitude[15]", amplitudeBarIds[15], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<15>},
    {"amplitude[16]", amplitudeBarIds[16], platform::MessageKind::hScroll, 0.0f, 1.0f, nearestAmplitudePosition,
     amplitudeValue<16>},
    {"timeStep", timeStepBarId, platform::MessageKind::hScroll, 0.005f, 0.5f, nearestTimeStepPosition, timeStepValue},
    {"alpha", alphaBarId, platform::MessageKind::vScroll, 0.0f, 2.5f, nearestAlphaPosition, alphaValue},
};

}  // namespace mv::bound
