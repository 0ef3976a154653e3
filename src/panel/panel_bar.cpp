#include "panel/panel_bar.h"

#include <algorithm>

#include "draw/number_format.h"

namespace mv::panel {

namespace {
void showValue(platform::DialogHost& dialog, const PanelBar& bar, float value) {
    if (bar.labelId != 0) dialog.setItemText(bar.labelId, draw::formatPanelNumber(value, bar.decimals).text);
}
}  // namespace

void initPanelBar(platform::DialogHost& dialog, const PanelBar& bar, PanelBarState& state) {
    showPanelBar(dialog, bar, state, true);
}

// Reads the parameter but never writes it back, so a value between two steps keeps its precision
// although the thumb is truncated.
void showPanelBar(platform::DialogHost& dialog, const PanelBar& bar, PanelBarState& state, bool setRange) {
    const float value = bar.value->load(std::memory_order_relaxed);
    showValue(dialog, bar, value);
    if (setRange) dialog.setScrollRange(bar.barId, bar.scale->minimum, bar.scale->maximum, false);
    const int position = barPosition(*bar.scale, value);
    dialog.setScrollPos(bar.barId, position, true);
    state.thumb = position;
    state.applied = position;
}

bool scrollPanelBar(platform::DialogHost& dialog, const PanelBar& bar, PanelBarState& state,
                    const platform::DialogMessage& message) {
    int position = 0;
    switch (message.code) {
    case platform::scrollThumbTrack:
    case platform::scrollThumbPosition: position = message.position; break;
    case platform::scrollLineLeft: position = dialog.scrollPos(bar.barId) - 1; break;
    case platform::scrollLineRight: position = dialog.scrollPos(bar.barId) + 1; break;
    default: return false;  // page steps, top, bottom and the end of scrolling leave the bar alone
    }
    // A real bar only reports positions in its range; keeping every position there also keeps
    // the values inside what the animation is made for (a scale of 0 would have no axis).
    position = std::clamp(position, bar.scale->minimum, bar.scale->maximum);
    state.thumb = position;
    if (bar.appliesOnChangeOnly && position == state.applied) return false;

    const float value = barValue(*bar.scale, position);
    bar.value->store(value, std::memory_order_relaxed);
    showValue(dialog, bar, value);
    dialog.setScrollPos(bar.barId, position, true);
    state.applied = position;
    return true;
}

int findScrolledBar(const PanelBar* bars, int count, int verticalBarId, const platform::DialogMessage& message) {
    for (int k = 0; k < count; ++k) {
        const bool vertical = bars[k].barId == verticalBarId;
        if (message.kind == platform::MessageKind::vScroll && vertical) return k;
        if (message.kind == platform::MessageKind::hScroll && !vertical && message.controlId == bars[k].barId) return k;
    }
    return -1;
}

}  // namespace mv::panel
