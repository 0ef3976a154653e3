// The six bound-state Demonstrations as the menu, the render tool and the tests see them.
#include "bound/bound_demonstrations.h"
#include "bound/bound_animation.h"
#include "bound/bound_panel_configs.h"
#include "bound/bound_parameter_fields.h"
#include "bound/bound_scene_settings.h"
#include "bound/bound_variants.h"
#include "resources/menu_commands.h"

namespace mv::bound {

namespace {
int harmonicScene(run::SceneSetting (&out)[run::sceneSettingLimit]) { return boundSceneSettings(harmonicPanelConfig, out); }
int morseScene(run::SceneSetting (&out)[run::sceneSettingLimit]) { return boundSceneSettings(morsePanelConfig, out); }
int morse2Scene(run::SceneSetting (&out)[run::sceneSettingLimit]) { return boundSceneSettings(morse2PanelConfig, out); }
int boxScene(run::SceneSetting (&out)[run::sceneSettingLimit]) { return boundSceneSettings(boxPanelConfig, out); }
int doubleBoxScene(run::SceneSetting (&out)[run::sceneSettingLimit]) { return boundSceneSettings(doubleBoxPanelConfig, out); }
int thinWallBoxScene(run::SceneSetting (&out)[run::sceneSettingLimit]) { return boundSceneSettings(thinWallBoxPanelConfig, out); }

unsigned harmonicThread(void*) { return runBoundAnimation(harmonicVariant); }
unsigned morseThread(void*) { return runBoundAnimation(morseVariant); }
unsigned morse2Thread(void*) { return runBoundAnimation(morse2Variant); }
unsigned boxThread(void*) { return runBoundAnimation(boxVariant); }
unsigned doubleBoxThread(void*) { return runBoundAnimation(doubleBoxVariant); }
unsigned thinWallBoxThread(void*) { return runBoundAnimation(thinWallBoxVariant); }

const run::Demonstration harmonicDemonstration{
    "harmonic", "Particle in Harmonic Potential", resources::commandHarmonic, {harmonicThread, false}, 108,
    harmonicPanel, false, boundParameterFields, boundParameterFieldCount, harmonicScene,
};
const run::Demonstration morseDemonstration{
    "morse", "Particle in Morse Potential", resources::commandMorse, {morseThread, true}, 110,
    morsePanel, true, boundParameterFields, boundParameterFieldCount, morseScene,
};
const run::Demonstration morse2Demonstration{
    "morse2", "Particle in Morse Potential 2", resources::commandMorse2, {morse2Thread, true}, 111,
    morse2Panel, true, boundParameterFields, boundParameterFieldCount, morse2Scene,
};
const run::Demonstration boxDemonstration{
    "box", "Particle in a Box", resources::commandBox, {boxThread, true}, 112,
    boxPanel, true, boundParameterFields, boundParameterFieldCount, boxScene,
};
const run::Demonstration doubleBoxDemonstration{
    "double-box", "Particle in a double Box", resources::commandDoubleBox, {doubleBoxThread, true}, 113,
    doubleBoxPanel, true, boundParameterFields, boundParameterFieldCount, doubleBoxScene,
};
const run::Demonstration thinWallBoxDemonstration{
    "thin-wall-box", "Particle in a thin wall Box", resources::commandThinWallBox, {thinWallBoxThread, true}, 114,
    thinWallBoxPanel, true, boundParameterFields, boundParameterFieldCount, thinWallBoxScene,
};
}  // namespace

// Menu order.
const run::Demonstration* const boundDemonstrationList[] = {
    &harmonicDemonstration, &morseDemonstration,       &morse2Demonstration,
    &boxDemonstration,      &doubleBoxDemonstration,   &thinWallBoxDemonstration,
    nullptr,
};

}  // namespace mv::bound
