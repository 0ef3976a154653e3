#include "bound/bound_panel.h"

#include <algorithm>

#include "run/run_protocol.h"
#include "run/lecture_controls.h"
#include "bound/bound_run_parameters.h"
#include "draw/number_format.h"

namespace mv {

const int amplitudeBarIds[stateCount] = {1003, 1033, 1035, 1038, 1039, 1040, 1056, 1058, 1059,
                                         1060, 1069, 1070, 1075, 1078, 1081, 1082, 1087};
const int amplitudeLabelIds[stateCount] = {1004, 1034, 1036, 1041, 1042, 1043, 1057, 1061, 1062,
                                           1063, 1071, 1072, 1076, 1079, 1083, 1084, 1088};
const int amplitudeNumberLabelIds[stateCount] = {1048, 1047, 1046, 1045, 1044, 1068, 1067, 1066, 1065,
                                                 1064, 1074, 1073, 1077, 1080, 1086, 1085, 1089};

std::int32_t barPosition[stateCount];
std::int32_t appliedPosition[stateCount];

namespace {
int truncatedProduct(float value, int scale) {
    return static_cast<int>(static_cast<double>(value) * static_cast<double>(scale));
}

void showNumber(DialogHost& dialog, int labelId, float value, int decimals) {
    dialog.setItemText(labelId, formatPanelNumber(value, decimals).text);
}

float amplitudeOf(int n) { return loadParameter(BoundRunParameters.amplitude[n]); }

// Labels, panel state and thumbs of all 17 amplitude rows from the stored amplitudes.
void showAmplitudeRows(DialogHost& dialog, bool setRanges) {
    for (int n = 0; n < stateCount; ++n) {
        const float amplitude = amplitudeOf(n);
        showNumber(dialog, amplitudeLabelIds[n], amplitude, 2);
        if (setRanges) dialog.setScrollRange(amplitudeBarIds[n], amplitudeBarMin, amplitudeBarMax, false);
        const int position = amplitudePositionFromValue(amplitude);
        barPosition[n] = position;
        appliedPosition[n] = position;
        dialog.setScrollPos(amplitudeBarIds[n], position, true);
    }
}

bool isThumbCode(int code) { return code == scrollThumbPosition || code == scrollThumbTrack; }

// A real bar reports thumb positions inside its range only; a message that carries any other
// position is taken at the nearer end, so no message can drive a value outside its range.
int thumbWithin(const DialogMessage& message, int minimum, int maximum) {
    return std::clamp(static_cast<int>(message.position), minimum, maximum);
}

void openPanel(const BoundPanelConfig& config, DialogHost& dialog) {
    // The time step is never set here: it carries over from the last bound-state run.
    const float timeStep = loadParameter(BoundRunParameters.timeStep);
    showNumber(dialog, timeStepLabelId, timeStep, 3);
    dialog.setScrollRange(timeStepBarId, timeStepBarMin, timeStepBarMax, false);
    dialog.setScrollPos(timeStepBarId, timeStepPositionFromValue(timeStep), true);

    if (config.setsAlphaOnOpen) storeParameter(BoundRunParameters.alpha, config.openingAlpha);
    const float alpha = loadParameter(BoundRunParameters.alpha);
    showNumber(dialog, alphaLabelId, alpha, 2);
    dialog.setScrollRange(alphaBarId, alphaBarMin, alphaBarMax, false);
    dialog.setScrollPos(alphaBarId, alphaPositionFromValue(alpha), true);

    if (config.openingPreset) config.openingPreset();
    showAmplitudeRows(dialog, true);
}

void moveAmplitudeBar(DialogHost& dialog, int n, const DialogMessage& message) {
    if (isThumbCode(message.code)) {
        barPosition[n] = thumbWithin(message, amplitudeBarMin, amplitudeBarMax);
    } else if (message.code == scrollLineLeft) {
        barPosition[n] = std::max(barPosition[n] - 1, amplitudeBarMin);
    } else if (message.code == scrollLineRight) {
        barPosition[n] = std::min(barPosition[n] + 1, amplitudeBarMax);
    }
    // Dragging changes the amplitude continuously; the final thumb position at the same place
    // and trough clicks change nothing.
    if (barPosition[n] == appliedPosition[n]) return;
    const float amplitude = amplitudeFromPosition(barPosition[n]);
    storeParameter(BoundRunParameters.amplitude[n], amplitude);
    showNumber(dialog, amplitudeLabelIds[n], amplitude, 2);
    dialog.setScrollPos(amplitudeBarIds[n], barPosition[n], true);
    appliedPosition[n] = barPosition[n];
    // Before START the state is shaped in sight: frame 0 follows the amplitudes.
    redrawWhileAwaitingStart();
}

bool moveTimeStepBar(DialogHost& dialog, const DialogMessage& message) {
    int position;
    if (isThumbCode(message.code)) {
        position = thumbWithin(message, timeStepBarMin, timeStepBarMax);
    } else if (message.code == scrollLineLeft) {
        position = std::max(dialog.scrollPos(timeStepBarId) - 1, timeStepBarMin);
    } else if (message.code == scrollLineRight) {
        position = std::min(dialog.scrollPos(timeStepBarId) + 1, timeStepBarMax);
    } else {
        return false;
    }
    const float timeStep = timeStepFromPosition(position);
    storeParameter(BoundRunParameters.timeStep, timeStep);
    showNumber(dialog, timeStepLabelId, timeStep, 3);
    dialog.setScrollPos(timeStepBarId, position, true);
    return true;
}

void moveAlphaBar(const BoundPanelConfig& config, DialogHost& dialog, const DialogMessage& message) {
    int position;
    if (isThumbCode(message.code)) {
        position = thumbWithin(message, alphaBarMin, alphaBarMax);
    } else if (message.code == scrollLineUp) {
        position = std::max(dialog.scrollPos(alphaBarId) - 1, alphaBarMin);
    } else if (message.code == scrollLineDown) {
        position = std::min(dialog.scrollPos(alphaBarId) + 1, alphaBarMax);
    } else {
        return;
    }
    const float alpha = alphaFromPosition(position);
    storeParameter(BoundRunParameters.alpha, alpha);
    showNumber(dialog, alphaLabelId, alpha, 2);
    dialog.setScrollPos(alphaBarId, position, true);
    // Every amplitude set by hand is overwritten, even when the arrow left alpha where it was.
    config.alphaBarPreset();
    showAmplitudeRows(dialog, false);
    redrawWhileAwaitingStart();
}
}  // namespace

int amplitudePositionFromValue(float amplitude) { return amplitudeBarMin + truncatedProduct(amplitude, amplitudeScale); }
int timeStepPositionFromValue(float timeStep) { return truncatedProduct(timeStep, timeStepScale); }
int alphaPositionFromValue(float alpha) { return alphaBarMax - truncatedProduct(alpha, alphaScale); }

float amplitudeFromPosition(int position) {
    return static_cast<float>(static_cast<double>(position - amplitudeBarMin) / amplitudeScale);
}
float timeStepFromPosition(int position) { return static_cast<float>(static_cast<double>(position) / timeStepScale); }
float alphaFromPosition(int position) {
    return static_cast<float>(static_cast<double>(alphaBarMax - position) / alphaScale);
}

bool boundPanelProcedure(const BoundPanelConfig& config, DialogHost& dialog, const DialogMessage& message) {
    switch (message.kind) {
    case MessageKind::init:
        openPanel(config, dialog);
        return true;  // the dialog manager gives the focus to STOP
    case MessageKind::command:
        if (lowWord(message.command) == commandCancel && config.hasStart) {
            panelStart();
            return true;
        }
        if (lowWord(message.command) == commandOk) {
            panelStop(dialog, config.hasStart);
            return true;
        }
        return false;
    case MessageKind::vScroll:
        // The Alpha bar is the panel's only vertical bar.
        moveAlphaBar(config, dialog, message);
        return true;
    case MessageKind::hScroll:
        for (int n = 0; n < stateCount; ++n) {
            if (message.control == dialog.findControl(amplitudeBarIds[n])) {
                moveAmplitudeBar(dialog, n, message);
                return true;
            }
        }
        if (message.control == dialog.findControl(timeStepBarId)) return moveTimeStepBar(dialog, message);
        return false;
    }
    return false;
}

}  // namespace mv
