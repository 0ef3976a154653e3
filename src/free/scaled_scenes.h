// The scene loop that five and sixteen waves share: each scene takes its own copy of the
// horizontal scale and runs frames 0 to 20000; a new scene starts after the frame in progress
// when the scale changes, or after the last frame; STOP ends the run.
#pragma once
#include <atomic>
#include <cstdint>

#include "draw/segmented_redraw.h"
#include "free/axis_ticks.h"
#include "free/free_expectations.h"

namespace mv::free {

struct ScaledSceneLayout;

struct ScaledScenes {
    const ScaledSceneLayout* layout;
    const std::atomic<float>* horizontalScale;
    const std::atomic<float>* timeStep;
    // The static picture of a scene; returns the x where the running time is drawn.
    int (*drawScene)(raster::Canvas& dc, float scale);
    // Puts the rows of the frame at time t into the curves' current points.
    void (*computeFrame)(float scale, float t);
    draw::Curve* const* curves;  // in drawing order
    const raster::Pen* pens;
    int curveCount;
    // The components' energies, shown on request after each frame; fresh: the canvas was
    // cleared since the last call.
    void (*showEnergies)(raster::Canvas& dc, bool fresh);
    // Momentum, energy and group velocity from the amplitudes, shown on request (key X).
    FreeExpectations (*expectations)() = nullptr;
    // The imaginary part's rows on the real part's baseline at time t, shown on request (key I).
    void (*computeImaginary)(float scale, float t, std::int32_t (&row)[states::gridPointCount]) = nullptr;
};

// Where the expectation values stand: under the time readout.
constexpr int freeExpectationX = 690, freeExpectationY = 84;

// Numbers shown on request start right of the frame, outside every curve's band, in the same
// column as the bound levels' energies, so that the widest ("0.0250 eV") ends left of the panel.
constexpr int freeEnergyLabelX = 658;

unsigned runScaledScenes(const ScaledScenes& demo);

// Where a scaled scene's fixed picture lies: the frame's top and bottom rows (the axis hangs
// from the bottom), the density's zero line and the axis caption.
struct ScaledSceneLayout {
    int frameTop, frameBottom, zeroLineY, captionY;
};

// Time caption, frame, zero line and the nanometre axis at scale pm per pixel; returns the x
// where the running time is drawn.
int drawScaledScene(raster::Canvas& dc, float scale, const ScaledSceneLayout& layout);

// The fixed lines of one scene that a moving curve can reach.
struct SceneLines {
    const ScaledSceneLayout* layout;
    AxisTickList ticks;  // hanging from the frame's bottom
};
void prepareSceneLines(SceneLines& lines, const ScaledSceneLayout& layout, float scale);

// The segment restorer of a scaled scene (context: its SceneLines). With large amplitudes the
// moving curves leave their bands and cross the frame's top and bottom edges, the zero line and
// the tops of the axis ticks; where an erase stroke has crossed one of them it is drawn again,
// so no curve wipes them out. (The frame's sides lie beyond the curves' columns.)
void restoreSceneLines(raster::Canvas& dc, const platform::Point* erased, int count, int segmentStart, void* lines);
// The order of frame number `frame`'s curves: last to first every other frame (where that gives
// the same picture, see redrawCurves), restoreSceneLines's reach below the frame said.
draw::CurveOrder sceneCurveOrder(const ScaledSceneLayout& layout, int frame);

}  // namespace mv::free
