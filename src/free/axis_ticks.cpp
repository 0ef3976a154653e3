#include "free/axis_ticks.h"

#include "draw/number_format.h"

namespace mv::free {

namespace {
void addTick(AxisTickList& list, int number, int x) {
    list.tick[list.count++] = AxisTick{number, x, draw::isMajorTick(number)};
}
}  // namespace

void twoWaveAxisTicks(AxisTickList& list) {
    list.count = 0;
    // 1000 pm per tick over 67 pm per plot point and 2 pixels per plot point.
    for (int m = 0; list.count < maxAxisTicks; ++m) {
        const int x = 52 + m * 2000 / 67;
        if (x > 650) break;
        addTick(list, m, x);
    }
}

void scaledAxisTicks(float scale, AxisTickList& list) {
    list.count = 0;
    if (!(scale > 0.0f)) return;  // no axis without a length per pixel
    for (int m = -20; list.count < maxAxisTicks; ++m) {
        const int x = 152 + static_cast<int>(static_cast<float>(m) * 1000.0f / scale);
        if (x <= 50) continue;
        if (x > 650) break;
        addTick(list, m, x);
    }
}

}  // namespace mv::free
