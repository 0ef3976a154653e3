// The six bound-state panels: their configurations and the dialog procedures bound to them.
#pragma once
#include "bound/bound_panel.h"

namespace mv::bound {

// A const object at namespace scope has internal linkage by default. These extern declarations,
// seen by the defining source before the definitions, make the six configurations visible to other
// sources.
extern const BoundPanelConfig harmonicPanelConfig;
extern const BoundPanelConfig morsePanelConfig;
extern const BoundPanelConfig morse2PanelConfig;
extern const BoundPanelConfig boxPanelConfig;
extern const BoundPanelConfig doubleBoxPanelConfig;
extern const BoundPanelConfig thinWallBoxPanelConfig;

// One signature for all six, so they are interchangeable wherever a dialog procedure is expected;
// they differ only in the configuration they pass on.
bool harmonicPanel(platform::DialogHost& dialog, const platform::DialogMessage& message);
bool morsePanel(platform::DialogHost& dialog, const platform::DialogMessage& message);
bool morse2Panel(platform::DialogHost& dialog, const platform::DialogMessage& message);
bool boxPanel(platform::DialogHost& dialog, const platform::DialogMessage& message);
bool doubleBoxPanel(platform::DialogHost& dialog, const platform::DialogMessage& message);
bool thinWallBoxPanel(platform::DialogHost& dialog, const platform::DialogMessage& message);

}  // namespace mv::bound
