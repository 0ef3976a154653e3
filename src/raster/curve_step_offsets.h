// The moving curves drawn from their steps' shapes as offsets in one picture's rows
// (CurveStepOffsets, line_rasterizer.h): a step's pixels are then a short list of stores, without
// row arithmetic per pixel. Internal to the rasterizers.
#pragma once
#include <cstdint>

#include "raster/geometry.h"
#include "raster/line_rasterizer.h"

namespace mv::raster {
// Hidden visibility: the rasterizers' own, so that the compiler inlines them within a file as it
// would file-local functions (it assumes a position-independent build's may be replaced at load time).
namespace [[gnu::visibility("hidden")]] detail {

// A curve (every step two columns to the right, PolylineExtent::curveSteps) lying inside the
// picture, on a picture with offsets (t.offsets): the one-pixel lines of its steps...
bool drawThinCurve(const PixelTarget& t, const Point* points, int count, std::uint32_t value);
// ... and the polyline with the two-pixel pen (the curve at least one pixel inside the top and
// left edges, for the pen's reach). False, drawing nothing, when the offsets are for another
// stride than the picture's.
bool drawWideCurve(const PixelTarget& t, const Point* points, int count, std::uint32_t value);

}  // namespace detail
}  // namespace mv::raster
