#include "bound/bound_panel_configs.h"

#include "bound/alpha_presets.h"

namespace mv::bound {

// The harmonic panel has no START and leaves alpha and the amplitudes as it finds them; the
// thin-wall box answers its Alpha bar with the even-state packet, which suits its symmetric walls.
const BoundPanelConfig harmonicPanelConfig{108, false, false, 0.0f, nullptr, applyCoherentPreset};
const BoundPanelConfig morsePanelConfig{110, true, true, 2.5f, applyCoherentPreset, applyCoherentPreset};
const BoundPanelConfig morse2PanelConfig{111, true, true, 1.2f, applyCoherentPreset, applyCoherentPreset};
const BoundPanelConfig boxPanelConfig{112, true, true, 1.2f, applyCoherentPreset, applyCoherentPreset};
const BoundPanelConfig doubleBoxPanelConfig{113, true, true, 1.2f, applyCoherentPreset, applyCoherentPreset};
const BoundPanelConfig thinWallBoxPanelConfig{114, true, true, 1.2f, applyCoherentPreset, applyEvenStatePreset};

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
