#include "bound/bound_panel.h"
#include "bound/bound_panel_state.h"

#include "bound/bound_run_parameters.h"
#include "panel/panel_bar.h"
#include "run/lecture_controls.h"
#include "run/run_protocol.h"

namespace mv::bound {

namespace panel_state {
panel::PanelBarState amplitudeBars[states::stateCount];
}  // namespace panel_state
using panel_state::amplitudeBars;

namespace {
panel::PanelBar amplitudeBar(int n) {
    // Dragging changes the amplitude continuously; the final thumb position at the same place
    // and trough clicks change nothing.
    return {.barId = amplitudeBarIds[n],
            .scale = &amplitudeBarScale,
            .value = &BoundRunParameters.amplitude[n],
            .labelId = amplitudeLabelIds[n],
            .decimals = 2,
            .appliesOnChangeOnly = true};
}
const panel::PanelBar timeStepBar{.barId = timeStepBarId,
                                  .scale = &timeStepBarScale,
                                  .value = &BoundRunParameters.timeStep,
                                  .labelId = timeStepLabelId,
                                  .decimals = 3,
                                  .appliesOnChangeOnly = false};
const panel::PanelBar alphaBar{.barId = alphaBarId,
                               .scale = &alphaBarScale,
                               .value = &BoundRunParameters.alpha,
                               .labelId = alphaLabelId,
                               .decimals = 2,
                               .appliesOnChangeOnly = false};
// What the panel remembers of the two bars that apply every move.
panel::PanelBarState timeStepState, alphaState;

// Labels, panel state and thumbs of all 17 amplitude rows from the stored amplitudes.
void showAmplitudeRows(platform::DialogHost& dialog, bool setRanges) {
    for (int n = 0; n < states::stateCount; ++n)
        panel::showPanelBar(dialog, amplitudeBar(n), amplitudeBars[n], setRanges);
}

void openPanel(const BoundPanelConfig& config, platform::DialogHost& dialog) {
    // The time step is never set here: it carries over from the last bound-state run.
    panel::initPanelBar(dialog, timeStepBar, timeStepState);
    if (config.setsAlphaOnOpen) storeParameter(BoundRunParameters.alpha, config.openingAlpha);
    panel::initPanelBar(dialog, alphaBar, alphaState);
    if (config.openingPreset) config.openingPreset();
    showAmplitudeRows(dialog, true);
}

void moveAmplitudeBar(platform::DialogHost& dialog, int n, const platform::DialogMessage& message) {
    // Before START the state is shaped in sight: frame 0 follows the amplitudes.
    if (panel::scrollPanelBar(dialog, amplitudeBar(n), amplitudeBars[n], message)) run::redrawWhileAwaitingStart();
}

bool moveTimeStepBar(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    return panel::scrollPanelBar(dialog, timeStepBar, timeStepState, message);
}

void moveAlphaBar(const BoundPanelConfig& config, platform::DialogHost& dialog,
                  const platform::DialogMessage& message) {
    if (!panel::scrollPanelBar(dialog, alphaBar, alphaState, message)) return;
    // Every amplitude set by hand is overwritten, even when the arrow left alpha where it was.
    config.alphaBarPreset();
    showAmplitudeRows(dialog, false);
    run::redrawWhileAwaitingStart();
}
}  // namespace

int amplitudePositionFromValue(float amplitude) { return panel::barPosition(amplitudeBarScale, amplitude); }
int alphaPositionFromValue(float alpha) { return panel::barPosition(alphaBarScale, alpha); }

float amplitudeFromPosition(int position) { return panel::barValue(amplitudeBarScale, position); }
float timeStepFromPosition(int position) { return panel::barValue(timeStepBarScale, position); }
float alphaFromPosition(int position) { return panel::barValue(alphaBarScale, position); }

bool boundPanelProcedure(const BoundPanelConfig& config, platform::DialogHost& dialog,
                         const platform::DialogMessage& message) {
    switch (message.kind) {
    case platform::MessageKind::init:
        openPanel(config, dialog);
        return true;  // the dialog manager gives the focus to STOP
    case platform::MessageKind::command:
        if (platform::lowWord(message.command) == platform::commandCancel && config.hasStart) {
            run::panelStart();
            return true;
        }
        if (platform::lowWord(message.command) == platform::commandOk) {
            run::panelStop(dialog, config.hasStart);
            return true;
        }
        return false;
    case platform::MessageKind::vScroll:
        // The Alpha bar is the panel's only vertical bar.
        moveAlphaBar(config, dialog, message);
        return true;
    case platform::MessageKind::hScroll:
        for (int n = 0; n < states::stateCount; ++n) {
            if (message.controlId == amplitudeBarIds[n]) {
                moveAmplitudeBar(dialog, n, message);
                return true;
            }
        }
        if (message.controlId == timeStepBarId) return moveTimeStepBar(dialog, message);
        return false;
    }
    return false;
}

}  // namespace mv::bound
