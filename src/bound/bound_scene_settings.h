// The settings that bring a fresh bound-state run to the parameters as they are: what a
// render command or an address must give so that its picture is the one on the screen.
#pragma once
#include "bound/bound_panel.h"
#include "run/demonstration.h"

namespace mv::bound {

// Alpha comes first, since its bar overwrites every amplitude with its preset; then the
// amplitudes that differ from what the panel's opening (or that preset) leaves; then the time
// step when it differs from its start value.
int boundSceneSettings(const BoundPanelConfig& config, run::SceneSetting (&out)[run::sceneSettingLimit]);

}  // namespace mv::bound
