// The open bound-state panel's own state: the amplitude bars' current thumbs and the positions
// last turned into amplitudes, filled when a panel opens and after every preset. Only the panel
// and the tests that look inside it include this.
#pragma once
#include "panel/panel_bar.h"
#include "states/eigen_basis.h"

namespace mv::bound::panel_state {

extern panel::PanelBarState amplitudeBars[states::stateCount];

}  // namespace mv::bound::panel_state
