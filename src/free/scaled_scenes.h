// The scene loop that five and sixteen waves share: each scene takes its own copy of the
// horizontal scale and runs frames 0 to 20000; a new scene starts after the frame in progress
// when the scale changes, or after the last frame; STOP ends the run.
#pragma once
#include <atomic>

#include "draw/segmented_redraw.h"

namespace mv {

// Numbers shown on request start right of the frame, outside every curve's band.
constexpr int freeEnergyLabelX = 659;

struct ScaledScenes {
    const std::atomic<float>* horizontalScale;
    const std::atomic<float>* timeStep;
    // The static picture of a scene; returns the x where the running time is drawn.
    int (*drawScene)(Canvas& dc, float scale);
    // Puts the rows of the frame at time t into the curves' current points.
    void (*computeFrame)(float scale, float t);
    Curve* const* curves;  // in drawing order
    const Pen* pens;
    int curveCount;
    // The components' energies, shown on request after each frame; fresh: the canvas was
    // cleared since the last call.
    void (*showEnergies)(Canvas& dc, bool fresh);
};

unsigned runScaledScenes(const ScaledScenes& demo);

// Where a scaled scene's fixed picture lies: the frame's top and bottom rows (the axis hangs
// from the bottom), the density's zero line and the axis caption.
struct ScaledSceneLayout {
    int frameTop, frameBottom, zeroLineY, captionY;
};

// Time caption, frame, zero line and the nanometre axis at scale pm per pixel; returns the x
// where the running time is drawn.
int drawScaledScene(Canvas& dc, float scale, const ScaledSceneLayout& layout);

}  // namespace mv
