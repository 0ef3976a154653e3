// The moving curves at a layout scale drawn from their steps' stores as offsets in one picture's
// rows (ScaledStepOffsets, scaled_line_rasterizer.h), for the scale last drawn at. Internal to the
// rasterizers.
#pragma once
#include <cstdint>

#include "raster/geometry.h"
#include "raster/line_rasterizer.h"
#include "raster/scaled_step_shapes.h"

namespace mv::raster {
// Hidden visibility: the rasterizers' own, so that the compiler inlines them within a file as it
// would file-local functions (it assumes a position-independent build's may be replaced at load time).
namespace [[gnu::visibility("hidden")]] detail {

// Whether every step of the polyline is a curve's step whose footprint lies inside the picture.
bool curveInside(const PixelTarget& t, const PolylineExtent& e, int width, int quarters);

// Such a curve, on a picture with offsets (t.scaledSteps); false, drawing nothing, when they are
// for another stride than the picture's.
bool drawCurveSteps(const PixelTarget& t, StepTable& table, const Point* points, int count, std::uint32_t value,
                    int width, int quarters);

}  // namespace detail
}  // namespace mv::raster
