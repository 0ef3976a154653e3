// Animation thread of "Free Particle: Five Waves".
#pragma once
#include "free/scaled_scenes.h"
#include "raster/canvas.h"

namespace mv::free {

// The scene's static picture at scale pm per pixel (after the scene start): time caption,
// frame, zero line, axis. Returns the x where the running time is drawn.
int drawFiveWaveScene(raster::Canvas& dc, float scale);

// Where that picture's frame, zero line and axis caption lie.
extern const ScaledSceneLayout fiveWaveLayout;

// Scenes of frames 0 to 20000, a new one also when the horizontal scale changes; ends on STOP.
unsigned fiveWaveThread(void* unused);

}  // namespace mv::free
