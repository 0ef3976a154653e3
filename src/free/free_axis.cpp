#include "free/free_axis.h"

#include "draw/palette.h"
#include "draw/text_output.h"

namespace mv {

namespace {
void tickLine(Canvas& dc, const AxisTick& tick, int axisY) {
    const Point line[2] = {{tick.x, axisY}, {tick.x, axisY + (tick.major ? majorTickLength : minorTickLength)}};
    dc.polyline(line, 2);
}
}  // namespace

void drawAxisTick(Canvas& dc, const AxisTick& tick, int axisY) {
    dc.selectPen(Palette.penGreen2);
    tickLine(dc, tick, axisY);
}

void drawAxisTicks(Canvas& dc, const AxisTickList& ticks, int axisY) {
    dc.selectPen(Palette.penGreen2);
    for (int k = 0; k < ticks.count; ++k) {
        const AxisTick& tick = ticks.tick[k];
        tickLine(dc, tick, axisY);
        // The label keeps its leading blanks, so the numbers sit right-aligned under the tick.
        if (tick.major) drawCanvasInteger(dc, tick.x - tickLabelShift, axisY + tickLabelDrop, tick.number, 3);
    }
}

}  // namespace mv
