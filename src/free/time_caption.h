// The time caption of five and sixteen waves, top right: "Time =", the number, "fs".
#pragma once
#include "raster/canvas.h"

namespace mv::free {

constexpr int timeCaptionY = 42;

// Draws "Time =" and "fs" in the current font; returns the x where the running time goes.
int drawTimeCaption(raster::Canvas& dc);

// Draws t (whole femtoseconds) when it has passed the last one shown (-1 before a scene's first
// frame, which so shows the time 0).
void showElapsedTime(raster::Canvas& dc, int x, float t, int& lastShown);

}  // namespace mv::free
