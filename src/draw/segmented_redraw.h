// Erase-and-redraw of moving 301-point curves, segment by segment, so the flicker stays local.
#pragma once
#include "raster/canvas.h"
#include "states/grid_points.h"

namespace mv::draw {

constexpr int segmentIntervals = 8;

struct Curve {
    platform::Point current[states::gridPointCount];
    platform::Point previous[states::gridPointCount];
};

// Sets the x of point i of both point sets to x0 + step * i.
void setCurveColumns(Curve& curve, int x0, int step);

// Between erasing and drawing one segment a Demonstration may restore fixed parts of its
// picture; erased holds the points the erase stroke went through (count of them), segmentStart
// is the index of the first.
using SegmentRestorer = void (*)(raster::Canvas& dc, const platform::Point* erased, int count, int segmentStart,
                                 void* context);

// The order redrawCurves may take. A frame touches every cache line of its curves, and those of
// a steep five-wave frame (some 8,600) fill more than a 512 KiB cache: gone through in the same
// order every frame, each line has left the cache by the time the next frame comes back to it.
// A frame that takes the curves last to first instead starts with the lines the frame before
// ended with. That order gives the very same picture when no pixel can be drawn for two curves:
// redrawCurves goes backwards only when the rows each curve's strokes and restores can reach
// lie apart from every other curve's, and else first to last.
struct CurveOrder {
    bool backwards = false;
    // The restorer draws only within the rows the erase stroke reaches, except that a stroke
    // reaching this row or below may have it draw anything further down (a scene's axis ticks
    // hanging from its frame).
    int restoreBelow = 1 << 30;
};

// Redraws curves[0..count-1] with pens[k], curve by curve in order (or backwards, see above);
// erases the previous points first unless eraseFirst is false (first frame since the canvas was
// cleared), then copies current into previous for every curve. The canvas's dirty region and
// selected pen come out as in order. Returns whether it went backwards.
bool redrawCurves(raster::Canvas& dc, Curve* const* curves, const raster::Pen* pens, int count, bool eraseFirst,
                  SegmentRestorer restorer = nullptr, void* context = nullptr, CurveOrder order = {});

// One polyline stroked segment by segment as redrawCurves strokes it, with the restorer after
// each segment (nullptr: none): the erase or the drawing of a curve on its own.
void strokeSegments(raster::Canvas& dc, const platform::Point* points, raster::Pen pen,
                    SegmentRestorer restorer = nullptr, void* context = nullptr);

}  // namespace mv::draw
