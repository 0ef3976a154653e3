// One tick of an x axis below a frame, for both families: it hangs from axisY, long and labelled
// with its number when it is major, short otherwise. The pen and the label's text colour and
// font are the caller's.
#pragma once
#include "raster/canvas.h"

namespace mv::draw {

constexpr int majorTickLength = 18;
constexpr int minorTickLength = 10;
constexpr int tickLabelDrop = 22;   // from the axis to the top of a label
constexpr int tickLabelShift = 15;  // a label starts this far left of its tick

void drawTickLine(raster::Canvas& dc, int x, int axisY, bool major);
// The line, and under a major tick the number in a field of 3: the label keeps its leading
// blanks, so the digits sit right-aligned under the tick.
void drawTick(raster::Canvas& dc, int x, int axisY, bool major, int number);

}  // namespace mv::draw
