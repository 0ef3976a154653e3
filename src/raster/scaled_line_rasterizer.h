// Polylines drawn at a layout scale other than 1: the picture's layout pixels become `eighths`/8
// device pixels each (a multiple of 1/8). Plain C++, no toolkit; the canvas uses it for every
// scaled picture, so that every device pixel a pen covers is drawn whole.
//
// A pen w layout pixels wide is scaledPenWidth(w, eighths) device pixels wide, a whole number,
// so that lines stay sharp and of one width along their length.
// Width 1 (square ends): each segment is the band of that width around the line through the
// centres of its end points' layout pixels, its ends extended by half a layout pixel, as a
// one-pixel line covers the layout pixels it names; at whole scales a straight line along an axis
// covers exactly the device pixels of those layout pixels.
// Width 2 and more (round ends and joins): the pixels closer to the polyline, through the layout
// points' corners, than half the width, together with the width-1 footprint of the same points.
// A pixel belongs to a footprint when a point just off its centre (1/16 device pixel right and
// down, 1/32 at an odd number of eighths, so that no such point lies on the edge of a straight
// line along an axis) lies inside.
// So the wide black pen over the same points erases a curve of either width completely, at every
// scale, as at scale 1.
#pragma once
#include <cstddef>
#include <cstdint>

#include "raster/geometry.h"
#include "raster/line_rasterizer.h"

namespace mv::raster {

// Device pixels of a pen `width` layout pixels wide at scale s = eighths/8: the one-pixel pen
// is s rounded down (at least 1), a wider pen that plus (width - 1) s rounded up (2 s at whole
// scales).
int scaledPenWidth(int width, int eighths);

// The curves' steps as offsets in a picture of one stride, for the scale last drawn at. Optional:
// a picture that keeps one draws its scaled curves faster. Created with the picture.
ScaledStepOffsets* createScaledStepOffsets(int stride);
void deleteScaledStepOffsets(ScaledStepOffsets* offsets);
// The steps drawn from them, the different footprints among those (steps with the same stores
// share them) and the bytes those take.
int scaledStepOffsetSteps(const ScaledStepOffsets* offsets);
int scaledStepOffsetFootprints(const ScaledStepOffsets* offsets);
std::size_t scaledStepOffsetBytes(const ScaledStepOffsets* offsets);
// Whether those offsets' runs of three pixels are drawn as masked stores of four, where the
// processor has them (AVX-512 VL); the pictures are the same either way. From now on they are
// where `use` and the processor allow; returns whether they were. For tests and benchmarks.
bool maskScaledThrees(bool use);

void rasterizeScaledPolyline(const PixelTarget& target, const Point* points, int count, std::uint32_t value, int width,
                             int eighths);
// The same with the extent already measured.
void rasterizeScaledPolyline(const PixelTarget& target, const Point* points, int count, std::uint32_t value, int width,
                             int eighths, const PolylineExtent& extent);

// The moving curves' steps (two layout pixels to the right, a few rows up or down) are drawn
// from footprints worked out once by the exact test below, for pens 1 and 2 wide up to scale 4,
// and other segments row by row, each row's run of pixels settled by that test at its ends.
// On, every pixel near a segment is tested on its own instead: the same pixels, slower (the
// yardstick of the tests). Off at first.
void drawScaledPixelByPixel(bool on);

// Empties the curves' step tables that every picture shares, as at the program's start, so that
// a benchmark can time the first frame at a scale again. Only while no thread draws at a scale.
void forgetScaledStepTables();

// Whether device pixel (x, y) lies in the footprint of the segment a..b (layout points) drawn
// with a pen `width` layout pixels wide at eighths/8 (the reference the tests use).
bool insideScaledFootprint(Point a, Point b, int width, int eighths, int x, int y);

}  // namespace mv::raster
