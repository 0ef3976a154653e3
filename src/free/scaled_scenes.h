// The scene loop that five and sixteen waves share: each scene takes its own copy of the
// horizontal scale and runs frames 0 to 20000; a new scene starts after the frame in progress
// when the scale changes, or after the last frame; STOP ends the run.
#pragma once
#include <atomic>

#include "draw/segmented_redraw.h"

namespace mv {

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
};

unsigned runScaledScenes(const ScaledScenes& demo);

}  // namespace mv
