/*
 * Draws one axis tick downwards from axisY and adds the number through drawCanvasInteger when the
 * tick is major; for a minor tick number is ignored.
 */
#include "draw/axis_tick.h"

#include "draw/text_output.h"

namespace mv::draw {

void drawTickLine(raster::Canvas& dc, int x, int axisY, bool major) {
    const platform::Point line[2] = {{x, axisY}, {x, axisY + (major ? majorTickLength : minorTickLength)}};
    dc.polyline(line, 2);
}

void drawTick(raster::Canvas& dc, int x, int axisY, bool major, int number) {
    drawTickLine(dc, x, axisY, major);
    if (major) drawCanvasInteger(dc, x - tickLabelShift, axisY + tickLabelDrop, number, 3);
}

}  // namespace mv::draw
