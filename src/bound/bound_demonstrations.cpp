// The six bound-state Demonstrations as the menu, the render tool and the tests see them.
#include "bound/bound_demonstrations.h"
#include "bound/bound_animation.h"
#include "bound/bound_panel_configs.h"
#include "bound/bound_parameter_fields.h"
#include "bound/bound_scene_settings.h"
#include "bound/bound_variants.h"
#include "resources/demonstration_catalog.h"

namespace mv::bound {

namespace {
// The six scene functions each bind one panel configuration to the shared boundSceneSettings,
// because the Demonstration record is given a function that takes only the output array. The
// result is passed on unchanged.
int harmonicScene(run::SceneSetting (&out)[run::sceneSettingLimit]) {
    return boundSceneSettings(harmonicPanelConfig, out);
}
int morseScene(run::SceneSetting (&out)[run::sceneSettingLimit]) { return boundSceneSettings(morsePanelConfig, out); }
int morse2Scene(run::SceneSetting (&out)[run::sceneSettingLimit]) { return boundSceneSettings(morse2PanelConfig, out); }
int boxScene(run::SceneSetting (&out)[run::sceneSettingLimit]) { return boundSceneSettings(boxPanelConfig, out); }
int doubleBoxScene(run::SceneSetting (&out)[run::sceneSettingLimit]) {
    return boundSceneSettings(doubleBoxPanelConfig, out);
}
int thinWallBoxScene(run::SceneSetting (&out)[run::sceneSettingLimit]) {
    return boundSceneSettings(thinWallBoxPanelConfig, out);
}

// Thread entries: the argument is ignored, since the choice of function already fixes the variant.
// Each returns only once its animation has been stopped, with the exit code of runBoundAnimation.
unsigned harmonicThread(void*) { return runBoundAnimation(harmonicVariant); }
unsigned morseThread(void*) { return runBoundAnimation(morseVariant); }
unsigned morse2Thread(void*) { return runBoundAnimation(morse2Variant); }
unsigned boxThread(void*) { return runBoundAnimation(boxVariant); }
unsigned doubleBoxThread(void*) { return runBoundAnimation(doubleBoxVariant); }
unsigned thinWallBoxThread(void*) { return runBoundAnimation(thinWallBoxVariant); }

// Each record joins the catalogue entry, thread, panel and scene function of one Demonstration.
// The functions of different Demonstrations have the same types, so the compiler does not notice a
// mix-up between them. The parameter fields are common to all six.
const run::Demonstration harmonicDemonstration =
    run::makeDemonstration(resources::harmonicInfo, harmonicThread, harmonicPanel, boundParameterFields, harmonicScene);
const run::Demonstration morseDemonstration =
    run::makeDemonstration(resources::morseInfo, morseThread, morsePanel, boundParameterFields, morseScene);
const run::Demonstration morse2Demonstration =
    run::makeDemonstration(resources::morse2Info, morse2Thread, morse2Panel, boundParameterFields, morse2Scene);
const run::Demonstration boxDemonstration =
    run::makeDemonstration(resources::boxInfo, boxThread, boxPanel, boundParameterFields, boxScene);
const run::Demonstration doubleBoxDemonstration = run::makeDemonstration(
    resources::doubleBoxInfo, doubleBoxThread, doubleBoxPanel, boundParameterFields, doubleBoxScene);
const run::Demonstration thinWallBoxDemonstration = run::makeDemonstration(
    resources::thinWallBoxInfo, thinWallBoxThread, thinWallBoxPanel, boundParameterFields, thinWallBoxScene);
}  // namespace

// Menu order.
const run::Demonstration* const boundDemonstrationList[] = {
    &harmonicDemonstration,
    &morseDemonstration,
    &morse2Demonstration,
    &boxDemonstration,
    &doubleBoxDemonstration,
    &thinWallBoxDemonstration,
    nullptr,
};

// Finds the variant by the record's address, not its contents, so a copy of a record is not found.
// The pairs must match those in the thread functions above, or a caller would work with another
// variant than the one drawn. A further Demonstration needs a row here as well as in the menu
// list.
const BoundVariant* boundVariantOf(const run::Demonstration* demo) {
    const struct {
        const run::Demonstration* demo;
        const BoundVariant* variant;
    } table[] = {
        {&harmonicDemonstration, &harmonicVariant},   {&morseDemonstration, &morseVariant},
        {&morse2Demonstration, &morse2Variant},       {&boxDemonstration, &boxVariant},
        {&doubleBoxDemonstration, &doubleBoxVariant}, {&thinWallBoxDemonstration, &thinWallBoxVariant},
    };
    // For the box record three comparisons fail and the fourth returns boxVariant; a null demo
    // matches no row.
    for (const auto& entry : table)
        if (entry.demo == demo) return entry.variant;
    return nullptr;
}

}  // namespace mv::bound
