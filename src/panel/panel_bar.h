// A scroll bar of a panel bound to one parameter: its scale, its value label and
// the messages that move it.
#pragma once
#include <atomic>

#include "panel/bar_scale.h"
#include "platform/dialog.h"

namespace mv::panel {

struct PanelBar {
    int barId;
    const BarScale* scale;
    std::atomic<float>* value;
    int labelId;               // 0: the bar has no value label
    int decimals;              // of the value label
    bool appliesOnChangeOnly;  // energy and amplitude bars of five and sixteen waves
};

// What the panel remembers of a bar between messages: the thumb position it was last moved to
// and the position last turned into a value.
struct PanelBarState {
    int thumb = 0;
    int applied = 0;
};

// Label, range (not redrawn) and thumb from the stored value; thumb and applied both set to it.
void initPanelBar(platform::DialogHost& dialog, const PanelBar& bar, PanelBarState& state);
// The same with or without setting the range (a bar whose value another bar has just changed).
void showPanelBar(platform::DialogHost& dialog, const PanelBar& bar, PanelBarState& state, bool setRange);

// A scroll message for this bar: the thumb codes carry the new position, the line codes step
// from the current position; both are kept within the range. Other codes change nothing.
// Returns true when the bar's value was stored.
bool scrollPanelBar(platform::DialogHost& dialog, const PanelBar& bar, PanelBarState& state,
                    const platform::DialogMessage& message);

// Finds the bar a scroll message comes from: a vertical scroll is the panel's vertical bar, a
// horizontal one is the bar whose control sent it. Returns its index or -1.
int findScrolledBar(const PanelBar* bars, int count, int verticalBarId, const platform::DialogMessage& message);

}  // namespace mv::panel
