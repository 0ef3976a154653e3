// The thread's side of a frame's end for every animation: a pause that begins or ends while the
// thread waits shows or takes away its sign at once, so the teacher sees the hold take effect.
#pragma once
#include "raster/canvas.h"
#include "run/lecture_controls.h"

namespace mv::draw {

// run::frameEnd, with the pause sign at (pauseX, pauseY) drawn or painted black and presented
// each time the pause begins or ends; pauseShown follows the sign. Returns next, stop or redraw.
run::FrameEnd frameEndShowingPause(raster::Canvas& dc, bool waitsForStart, int pauseX, int pauseY, bool& pauseShown);

}  // namespace mv::draw
