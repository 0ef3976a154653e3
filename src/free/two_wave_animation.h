// Animation thread of "Free Particle: Two Waves": phase velocity against group velocity.
#pragma once
#include "raster/canvas.h"

namespace mv::free {

// Draws the title, the captions built from measured pieces, the frame, the zero line and the
// axis (after the scene start); returns the x where the running time is drawn.
int drawTwoWavePicture(raster::Canvas& dc);

// Frames 0 to 100000 unless STOP comes first; the last picture stays.
unsigned twoWaveThread(void* unused);

// The same thread starting at a later frame (its time n * 0.05 fs), for tests that need a run
// to reach its last frame without drawing the 100001 frames first.
unsigned twoWaveThreadFrom(int firstFrame);

}  // namespace mv::free
