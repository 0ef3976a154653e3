// The six bound-state Demonstrations as the menu, the render tool and the tests see them.
#include "bound/bound_demonstrations.h"
#include "bound/bound_animation.h"
#include "bound/bound_panel_configs.h"
#include "bound/bound_parameter_fields.h"
#include "bound/bound_scene_settings.h"
#include "bound/bound_variants.h"
#include "resources/menu_commands.h"

namespace mv {

namespace {
int harmonicScene(SceneSetting (&out)[sceneSettingLimit]) { return boundSceneSettings(harmonicPanelConfig, out); }
int morseScene(SceneSetting (&out)[sceneSettingLimit]) { return boundSceneSettings(morsePanelConfig, out); }
int morse2Scene(SceneSetting (&out)[sceneSettingLimit]) { return boundSceneSettings(morse2PanelConfig, out); }
int boxScene(SceneSetting (&out)[sceneSettingLimit]) { return boundSceneSettings(boxPanelConfig, out); }
int doubleBoxScene(SceneSetting (&out)[sceneSettingLimit]) { return boundSceneSettings(doubleBoxPanelConfig, out); }
int thinWallBoxScene(SceneSetting (&out)[sceneSettingLimit]) { return boundSceneSettings(thinWallBoxPanelConfig, out); }

unsigned harmonicThread(void*) { return runBoundAnimation(harmonicVariant); }
unsigned morseThread(void*) { return runBoundAnimation(morseVariant); }
unsigned morse2Thread(void*) { return runBoundAnimation(morse2Variant); }
unsigned boxThread(void*) { return runBoundAnimation(boxVariant); }
unsigned doubleBoxThread(void*) { return runBoundAnimation(doubleBoxVariant); }
unsigned thinWallBoxThread(void*) { return runBoundAnimation(thinWallBoxVariant); }

const Demonstration harmonicDemonstration{
    "harmonic", "Particle in Harmonic Potential", commandHarmonic, {harmonicThread, false}, 108,
    harmonicPanel, false, boundParameterFields, boundParameterFieldCount, harmonicScene,
};
const Demonstration morseDemonstration{
    "morse", "Particle in Morse Potential", commandMorse, {morseThread, true}, 110,
    morsePanel, true, boundParameterFields, boundParameterFieldCount, morseScene,
};
const Demonstration morse2Demonstration{
    "morse2", "Particle in Morse Potential 2", commandMorse2, {morse2Thread, true}, 111,
    morse2Panel, true, boundParameterFields, boundParameterFieldCount, morse2Scene,
};
const Demonstration boxDemonstration{
    "box", "Particle in a Box", commandBox, {boxThread, true}, 112,
    boxPanel, true, boundParameterFields, boundParameterFieldCount, boxScene,
};
const Demonstration doubleBoxDemonstration{
    "double-box", "Particle in a double Box", commandDoubleBox, {doubleBoxThread, true}, 113,
    doubleBoxPanel, true, boundParameterFields, boundParameterFieldCount, doubleBoxScene,
};
const Demonstration thinWallBoxDemonstration{
    "thin-wall-box", "Particle in a thin wall Box", commandThinWallBox, {thinWallBoxThread, true}, 114,
    thinWallBoxPanel, true, boundParameterFields, boundParameterFieldCount, thinWallBoxScene,
};
}  // namespace

// Menu order.
const Demonstration* const boundDemonstrationList[] = {
    &harmonicDemonstration, &morseDemonstration,       &morse2Demonstration,
    &boxDemonstration,      &doubleBoxDemonstration,   &thinWallBoxDemonstration,
    nullptr,
};

}  // namespace mv
