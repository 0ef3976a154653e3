// The tick marks of the free-particle x axes, one per nanometre, as screen columns.
#pragma once

namespace mv::free {

struct AxisTick {
    int number;  // nanometres
    int x;       // screen column
    bool major;  // labelled: the number's third character in a field of 3 is the digit 0
};

// Enough for the finest scale the panels allow (5 pixels per nanometre over 600 pixels).
constexpr int maxAxisTicks = 128;

struct AxisTickList {
    AxisTick tick[maxAxisTicks];
    int count;
};

// Two waves: 67 pm per plot point, ticks 0, 1, ... from screen x 52 as long as they reach 650.
void twoWaveAxisTicks(AxisTickList& list);

// Five and sixteen waves at scale pm per pixel: origin at screen x 152, ticks from -20 nm,
// those at or left of x 50 skipped, ending before the first one right of x 650.
void scaledAxisTicks(float scale, AxisTickList& list);

}  // namespace mv::free
