// The two-pixel round pen's footprint: every pixel whose centre lies closer than 1 to the
// segment, decided exactly, and a segment's footprint drawn (a short one from its shape in the
// tables, step_shape_tables.h). Internal to the rasterizers.
#pragma once
#include <cstdint>

#include "raster/geometry.h"
#include "raster/line_rasterizer.h"

namespace mv::raster {
// Hidden visibility: the rasterizers' own, so that the compiler inlines them within a file as it
// would file-local functions (it assumes a position-independent build's may be replaced at load time).
namespace [[gnu::visibility("hidden")]] detail {

// The pixels of row py (relative to the segment's start) that the footprint of the segment to
// (dx, dy) covers: [first, last]; false when none.
bool footprintRow(long long dx, long long dy, long long py, long long& first, long long& last);

// The footprint of the segment a..b, any size, clipped to the picture.
[[gnu::noinline]] void wideSegmentClipped(const PixelTarget& t, Point a, Point b, std::uint32_t value);

// The polyline through points[0..count-1] segment by segment (a polyline whose points all
// coincide leaves the pen's dot).
void drawWideSegments(const PixelTarget& t, const Point* points, int count, std::uint32_t value);

}  // namespace detail
}  // namespace mv::raster
