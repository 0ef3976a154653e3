// The scroll bars of the panels under fuzzing, as tables: which bar sets which parameter,
// over which range, and what its value label shows. The free-particle tables live in their own
// source.
#pragma once
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace mv::test {

// One scroll bar of a panel and the parameter it sets.
struct FuzzBar {
    std::string name;
    int barId;
    bool vertical;
    int labelId;  // 0: no value label
    int decimals;
    int rangeMin, rangeMax;
    std::atomic<float>* value;
    float valueMin, valueMax;  // what the panel allows
    std::function<float(int)> valueFromPosition;
    bool appliesOnChangeOnly;  // a position equal to the one last applied changes nothing
};

struct FuzzPanel {
    const char* name;
    platform::DialogProcedure procedure;
    bool hasStart;
    std::vector<FuzzBar> bars;
    // Extra panel state to keep within range (the bound panels' remembered positions).
    bool checksBoundPositions;
};

std::vector<FuzzBar> twoWaveFuzzBars();
std::vector<FuzzBar> fiveWaveFuzzBars();
std::vector<FuzzBar> sixteenWaveFuzzBars();

}  // namespace mv::test
