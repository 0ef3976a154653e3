// Polylines drawn straight into a picture's pixels, in the two pen widths the picture uses, with
// the same footprint as the toolkit's painter gives its aliased pens, but without its set-up
// cost per call (a few microseconds, paid hundreds of times per frame). Plain C++, no toolkit.
//
// Width 1 (square ends): each segment on its own, pixel for pixel as the painter's thin-line
// stroker draws a separate line: one pixel per step along the longer axis, half a pixel added at
// both ends, the line clipped against the picture one pixel outside its edges.
// Width 2 (round ends and joins): every pixel whose centre lies closer than 1 to the polyline.
// The painter approximates the same round pen with polygons, so at pixels whose centre lies
// within about 1/100 of a pixel of the pen's edge (1/50 at most, on and near the picture; more
// for segments thousands of pixels long, where its own precision drops) either may light a pixel
// the other leaves: about one lit pixel in 300. Unlike the painter, a polyline whose points all
// coincide leaves the pen's round dot (its 2 x 2 pixels), so that erasing a thin dot with the
// wide black pen removes it.
// Both footprints contain the one-pixel line's pixels, so the wide black pen over the same
// points erases a curve of either width completely.
//
// The moving curves (points two columns apart) are drawn from tables on a picture that keeps
// step offsets (the canvas does): the footprint of a step depends only on how many rows it
// climbs or falls, so it is worked out once and then written as a short list of stores, without
// arithmetic or branches per row. Without offsets every polyline is drawn segment by segment.
#pragma once
#include <cstddef>
#include <cstdint>

#include "raster/geometry.h"

namespace mv::raster {

// The moving curves' segments as pixel offsets in a picture of one stride, worked out segment
// shape by segment shape when first drawn. Optional: a picture that keeps one draws its curves
// faster (no row arithmetic per pixel). Created with the picture, not on the frame path.
struct CurveStepOffsets;
CurveStepOffsets* createCurveStepOffsets(int stride);
void deleteCurveStepOffsets(CurveStepOffsets* offsets);

// The same for curves drawn at a layout scale (scaled_line_rasterizer.h).
struct ScaledStepOffsets;

// A picture of 32-bit pixels, row by row; stride in pixels. Only one thread at a time may draw
// on a picture with offsets (they are filled in as they are needed).
struct PixelTarget {
    std::uint32_t* pixels;
    int stride;
    int width;
    int height;
    CurveStepOffsets* offsets = nullptr;
    ScaledStepOffsets* scaledSteps = nullptr;
};

// The box of a polyline's points (edges inclusive), and whether each of its steps goes two
// columns to the right and at most 127 rows up or down: the moving curves, whose segments are
// drawn from tables worked out once.
struct PolylineExtent {
    int left, top, right, bottom;
    bool curveSteps;
};
PolylineExtent measurePolyline(const Point* points, int count);

// Each segment points[k]..points[k+1] as a separate one-pixel line.
void rasterizeThinSegments(const PixelTarget& target, const Point* points, int count, std::uint32_t value);
// The polyline through points[0..count-1] with the two-pixel round pen.
void rasterizeWidePolyline(const PixelTarget& target, const Point* points, int count, std::uint32_t value);
// The same with the extent already measured.
void rasterizeThinSegments(const PixelTarget& target, const Point* points, int count, std::uint32_t value,
                           const PolylineExtent& extent);
void rasterizeWidePolyline(const PixelTarget& target, const Point* points, int count, std::uint32_t value,
                           const PolylineExtent& extent);

// What the polylines read of the rasterizers' tables (the step offsets and the shared shapes,
// including the flags that say a slot is filled), reported entry range by entry range, and the
// pixels the curves drawn from those tables store, store by store: for a benchmark that counts
// the bytes and cache lines one frame takes. While a recorder is set, only one thread may draw;
// the drawing itself is the same.
class TableReadRecorder {
public:
    virtual void read(const void* at, std::size_t bytes) = 0;
    virtual void write(const void* at, std::size_t bytes) = 0;

protected:
    ~TableReadRecorder() = default;
};
// nullptr: no more recording.
void recordTableReads(TableReadRecorder* recorder);

// Whether the pixel (x, y) lies in the two-pixel pen's footprint of the segment a..b: its centre
// is closer than 1 to the segment. Exact for any int coordinates (tests use it as the reference).
bool insideWideFootprint(Point a, Point b, int x, int y);

}  // namespace mv::raster
