#include "free/free_axis.h"

#include "draw/palette.h"
#include "draw/text_output.h"

namespace mv::free {

namespace {
void tickLine(platform::Canvas& dc, const AxisTick& tick, int axisY) {
    const platform::Point line[2] = {{tick.x, axisY}, {tick.x, axisY + (tick.major ? majorTickLength : minorTickLength)}};
    dc.polyline(line, 2);
}
}  // namespace

void drawAxisTick(platform::Canvas& dc, const AxisTick& tick, int axisY) {
    dc.selectPen(draw::Palette.penGreen2);
    tickLine(dc, tick, axisY);
}

void drawAxisTicks(platform::Canvas& dc, const AxisTickList& ticks, int axisY) {
    dc.selectPen(draw::Palette.penGreen2);
    for (int k = 0; k < ticks.count; ++k) {
        const AxisTick& tick = ticks.tick[k];
        tickLine(dc, tick, axisY);
        // The label keeps its leading blanks, so the numbers sit right-aligned under the tick.
        if (tick.major) draw::drawCanvasInteger(dc, tick.x - tickLabelShift, axisY + tickLabelDrop, tick.number, 3);
    }
}

}  // namespace mv::free
