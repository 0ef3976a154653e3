// Drawing a free-particle x axis below its frame: a long tick and the number for every tenth
// nanometre, a short tick for the others.
#pragma once
#include "free/axis_ticks.h"
#include "raster/canvas.h"

namespace mv::free {

// Ticks hang from axisY (the frame's bottom edge); the labels are drawn in the current font.
void drawAxisTicks(raster::Canvas& dc, const AxisTickList& ticks, int axisY);
// One tick's line alone, as drawAxisTicks draws it (to put it back where a curve erased it).
void drawAxisTick(raster::Canvas& dc, const AxisTick& tick, int axisY);

}  // namespace mv::free
