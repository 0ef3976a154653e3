/*
 * Binds each of the six bound-state panels to a constant configuration and to a thin dialog
 * procedure that hands that configuration to the shared boundPanelProcedure. The START flag is
 * copied from the same catalog entry that the matching BoundVariant reads, so panel and animation
 * agree on whether a run waits. Opening alpha and opening preset belong together:
 * boundSceneSettings replays them to work out what a freshly opened panel shows, so a change here
 * also changes which settings it reports.
 */
#include "bound/bound_panel_configs.h"

#include "bound/alpha_presets.h"
#include "resources/demonstration_catalog.h"

namespace mv::bound {

// The harmonic panel has no START and leaves alpha and the amplitudes as it finds them; the
// thin-wall box answers its Alpha bar with the even-state packet, which suits its symmetric walls.
const BoundPanelConfig harmonicPanelConfig{
    .dialogId = resources::harmonicInfo.dialogId,
    .hasStart = resources::harmonicInfo.waitsForStart,
    .setsAlphaOnOpen = false,
    .openingAlpha = 0.0f,
    .openingPreset = nullptr,
    .alphaBarPreset = applyCoherentPreset,
};
// Opens at alpha 2.5, the upper end of the range given for the alpha field, where the other panels
// that set alpha open at 1.2.
const BoundPanelConfig morsePanelConfig{
    .dialogId = resources::morseInfo.dialogId,
    .hasStart = resources::morseInfo.waitsForStart,
    .setsAlphaOnOpen = true,
    .openingAlpha = 2.5f,
    .openingPreset = applyCoherentPreset,
    .alphaBarPreset = applyCoherentPreset,
};
const BoundPanelConfig morse2PanelConfig{
    .dialogId = resources::morse2Info.dialogId,
    .hasStart = resources::morse2Info.waitsForStart,
    .setsAlphaOnOpen = true,
    .openingAlpha = 1.2f,
    .openingPreset = applyCoherentPreset,
    .alphaBarPreset = applyCoherentPreset,
};
const BoundPanelConfig boxPanelConfig{
    .dialogId = resources::boxInfo.dialogId,
    .hasStart = resources::boxInfo.waitsForStart,
    .setsAlphaOnOpen = true,
    .openingAlpha = 1.2f,
    .openingPreset = applyCoherentPreset,
    .alphaBarPreset = applyCoherentPreset,
};
const BoundPanelConfig doubleBoxPanelConfig{
    .dialogId = resources::doubleBoxInfo.dialogId,
    .hasStart = resources::doubleBoxInfo.waitsForStart,
    .setsAlphaOnOpen = true,
    .openingAlpha = 1.2f,
    .openingPreset = applyCoherentPreset,
    .alphaBarPreset = applyCoherentPreset,
};
// Opening and Alpha bar use different presets here, so the same alpha of 1.2 can stand for two
// sets of amplitudes. For this reason boundSceneSettings also counts differing amplitudes instead
// of comparing alpha alone.
const BoundPanelConfig thinWallBoxPanelConfig{
    .dialogId = resources::thinWallBoxInfo.dialogId,
    .hasStart = resources::thinWallBoxInfo.waitsForStart,
    .setsAlphaOnOpen = true,
    .openingAlpha = 1.2f,
    .openingPreset = applyCoherentPreset,
    .alphaBarPreset = applyEvenStatePreset,
};

// The configuration is fixed inside each wrapper because the signature leaves no room for it; the
// result of boundPanelProcedure is passed back unchanged.
bool harmonicPanel(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    return boundPanelProcedure(harmonicPanelConfig, dialog, message);
}
bool morsePanel(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    return boundPanelProcedure(morsePanelConfig, dialog, message);
}
bool morse2Panel(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    return boundPanelProcedure(morse2PanelConfig, dialog, message);
}
bool boxPanel(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    return boundPanelProcedure(boxPanelConfig, dialog, message);
}
bool doubleBoxPanel(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    return boundPanelProcedure(doubleBoxPanelConfig, dialog, message);
}
bool thinWallBoxPanel(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    return boundPanelProcedure(thinWallBoxPanelConfig, dialog, message);
}

}  // namespace mv::bound
