// The moving curves at a layout scale drawn from their steps' stores as offsets in one picture's
// rows (ScaledStepOffsets, scaled_line_rasterizer.h), for the scale last drawn at. Internal to the
// rasterizers.
#pragma once
#include <cstdint>

#include "raster/geometry.h"
#include "raster/line_rasterizer.h"
#include "raster/scaled_step_shapes.h"

namespace mv::raster {
// Hidden: the rasterizers' own, and inlined within a file as if file-local.
namespace [[gnu::visibility("hidden")]] detail {

// Whether every step of the polyline is a curve's step whose footprint lies inside the picture.
bool curveInside(const PixelTarget& t, const PolylineExtent& e, int width, int quarters);

// Such a curve, on a picture with offsets (t.scaledSteps); false, drawing nothing, when they are
// for another stride than the picture's.
bool drawCurveSteps(const PixelTarget& t, StepTable& table, const Point* points, int count, std::uint32_t value,
                    int width, int quarters);

}  // namespace detail
}  // namespace mv::raster
