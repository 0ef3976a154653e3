// The message handling the three free-particle panels share: init places every bar from its
// stored value, STOP ends the run, scroll messages move their bar; nothing else is handled.
#pragma once
#include "panel/panel_bar.h"

namespace mv::free {

struct FreePanelLayout {
    const panel::PanelBar* bars;   // in the order init sets them
    panel::PanelBarState* states;  // one per bar
    int count;
    int verticalBarId;
};

bool handleFreePanelMessage(platform::DialogHost& dialog, const FreePanelLayout& layout,
                            const platform::DialogMessage& message);

}  // namespace mv::free
