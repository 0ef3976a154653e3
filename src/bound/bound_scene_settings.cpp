#include "bound/bound_scene_settings.h"

#include "bound/alpha_presets.h"
#include "bound/bound_parameter_fields.h"
#include "bound/bound_run_parameters.h"

namespace mv {

namespace {
int differences(const float (&a)[stateCount], const float (&b)[stateCount]) {
    int count = 0;
    for (int n = 0; n < stateCount; ++n) count += a[n] != b[n];
    return count;
}
}  // namespace

int boundSceneSettings(const BoundPanelConfig& config, SceneSetting (&out)[sceneSettingLimit]) {
    // What a fresh run shows once its panel has opened.
    const float openedAlpha = config.setsAlphaOnOpen ? config.openingAlpha : boundStartValues.alpha;
    float opened[stateCount];
    if (config.openingPreset) {
        presetAmplitudes(config.openingPreset, openedAlpha, opened);
    } else {
        for (int n = 0; n < stateCount; ++n) opened[n] = boundStartValues.amplitude[n];
    }

    float now[stateCount];
    for (int n = 0; n < stateCount; ++n) now[n] = loadParameter(BoundRunParameters.amplitude[n]);
    const float alpha = loadParameter(BoundRunParameters.alpha);
    float preset[stateCount];
    presetAmplitudes(config.alphaBarPreset, alpha, preset);

    // The Alpha bar is given when alpha moved, or when its preset explains the amplitudes
    // better than the opening does (a preset's values lie between the amplitude bars' steps).
    const bool giveAlpha = alpha != openedAlpha || differences(now, preset) < differences(now, opened);
    const float* base = giveAlpha ? preset : opened;
    int count = 0;
    if (giveAlpha) out[count++] = SceneSetting{"alpha", alpha};
    for (int n = 0; n < stateCount; ++n) {
        if (now[n] != base[n]) out[count++] = SceneSetting{boundParameterFields[n].name, now[n]};
    }
    const float timeStep = loadParameter(BoundRunParameters.timeStep);
    if (timeStep != boundStartValues.timeStep) out[count++] = SceneSetting{"timeStep", timeStep};
    return count;
}

}  // namespace mv
