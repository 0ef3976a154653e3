/*
 * Draws the x-axis ticks in the green pen, with numbers through drawAxisTicks or as bare lines
 * through drawAxisTick.
 */
#include "free/free_axis.h"

#include "draw/axis_tick.h"
#include "draw/palette.h"

namespace mv::free {

void drawAxisTick(raster::Canvas& dc, const AxisTick& tick, int axisY) {
    dc.selectPen(draw::Palette.penGreen2);
    draw::drawTickLine(dc, tick.x, axisY, tick.major);
}

void drawAxisTicks(raster::Canvas& dc, const AxisTickList& ticks, int axisY) {
    dc.selectPen(draw::Palette.penGreen2);
    // Only the first count entries are filled; the rest of the array holds no ticks.
    for (int k = 0; k < ticks.count; ++k) {
        const AxisTick& tick = ticks.tick[k];
        draw::drawTick(dc, tick.x, axisY, tick.major, tick.number);
    }
}

}  // namespace mv::free
