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

// Redraws curves[0..count-1] in order with pens[k]; erases the previous points first unless
// eraseFirst is false (first frame since the canvas was cleared), then copies current into
// previous for every curve.
void redrawCurves(raster::Canvas& dc, Curve* const* curves, const raster::Pen* pens, int count, bool eraseFirst,
                  SegmentRestorer restorer = nullptr, void* context = nullptr);

// One polyline stroked segment by segment as redrawCurves strokes it, with the restorer after
// each segment (nullptr: none): the erase or the drawing of a curve on its own.
void strokeSegments(raster::Canvas& dc, const platform::Point* points, raster::Pen pen,
                    SegmentRestorer restorer = nullptr, void* context = nullptr);

}  // namespace mv::draw
