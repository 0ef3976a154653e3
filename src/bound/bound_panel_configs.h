// The six bound-state panels: their configurations and the dialog procedures bound to them.
#pragma once
#include "bound/bound_panel.h"

namespace mv {

extern const BoundPanelConfig harmonicPanelConfig;
extern const BoundPanelConfig morsePanelConfig;
extern const BoundPanelConfig morse2PanelConfig;
extern const BoundPanelConfig boxPanelConfig;
extern const BoundPanelConfig doubleBoxPanelConfig;
extern const BoundPanelConfig thinWallBoxPanelConfig;

bool harmonicPanel(DialogHost& dialog, const DialogMessage& message);
bool morsePanel(DialogHost& dialog, const DialogMessage& message);
bool morse2Panel(DialogHost& dialog, const DialogMessage& message);
bool boxPanel(DialogHost& dialog, const DialogMessage& message);
bool doubleBoxPanel(DialogHost& dialog, const DialogMessage& message);
bool thinWallBoxPanel(DialogHost& dialog, const DialogMessage& message);

}  // namespace mv
