// What a screen reader says of a panel's scroll bar: the name of its row ("Amplitude of state 3",
// "Alpha", "Display Speed") and the value text, built from the text the panel shows beside the
// bar with the words around it ("dt = 0.050 fs", "2.22 eV"). Both backends read them from here.
#pragma once
#include <string>

namespace mv::resources {

struct BarName {
    std::string name;       // empty: the control is no bar of a known panel
    int valueLabelId = -1;  // the text holding the value, -1 when the bar has none
    const char* valuePrefix = "";
    const char* valueSuffix = "";
};

BarName barName(int dialogId, int barId);

// The value text of a bar whose value label shows labelText.
std::string barValueText(const BarName& bar, const std::string& labelText);

}  // namespace mv::resources
