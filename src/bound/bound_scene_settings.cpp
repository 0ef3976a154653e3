#include "bound/bound_scene_settings.h"

#include "bound/alpha_presets.h"
#include "bound/bound_parameter_fields.h"
#include "bound/bound_run_parameters.h"

namespace mv::bound {

namespace {
int differences(const float (&a)[states::stateCount], const float (&b)[states::stateCount]) {
    int count = 0;
    for (int n = 0; n < states::stateCount; ++n) count += a[n] != b[n];
    return count;
}
}  // namespace

int boundSceneSettings(const BoundPanelConfig& config, run::SceneSetting (&out)[run::sceneSettingLimit]) {
    // What a fresh run shows once its panel has opened.
    const float openedAlpha = config.setsAlphaOnOpen ? config.openingAlpha : boundStartValues.alpha;
    float opened[states::stateCount];
    if (config.openingPreset) {
        presetAmplitudes(config.openingPreset, openedAlpha, opened);
    } else {
        for (int n = 0; n < states::stateCount; ++n) opened[n] = boundStartValues.amplitude[n];
    }

    float now[states::stateCount];
    for (int n = 0; n < states::stateCount; ++n) now[n] = loadParameter(BoundRunParameters.amplitude[n]);
    const float alpha = loadParameter(BoundRunParameters.alpha);
    float preset[states::stateCount];
    presetAmplitudes(config.alphaBarPreset, alpha, preset);

    // The Alpha bar is given when alpha moved, or when its preset explains the amplitudes
    // better than the opening does (a preset's values lie between the amplitude bars' steps).
    const bool giveAlpha = alpha != openedAlpha || differences(now, preset) < differences(now, opened);
    const float* base = giveAlpha ? preset : opened;
    int count = 0;
    if (giveAlpha) out[count++] = run::SceneSetting{"alpha", alpha};
    for (int n = 0; n < states::stateCount; ++n) {
        if (now[n] != base[n]) out[count++] = run::SceneSetting{boundParameterFields[n].name, now[n]};
    }
    const float timeStep = loadParameter(BoundRunParameters.timeStep);
    if (timeStep != boundStartValues.timeStep) out[count++] = run::SceneSetting{"timeStep", timeStep};
    return count;
}

}  // namespace mv::bound
