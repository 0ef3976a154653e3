// The 301 sample points of a bound-state Demonstration, tied to the screen: neighbouring points
// are pixelsPerStep pixels apart and one pixel is pmPerPixel picometres.
#pragma once
#include <cstdint>

#include "states/grid_points.h"

namespace mv::states {

struct SpatialGrid {
    std::int32_t pixelsPerStep;
    std::int32_t originPixel;
    float pmPerPixel;
};

// (pixelsPerStep * i - originPixel) * pmPerPixel in pm: integer part first, one float product.
float gridCoordinate(const SpatialGrid& grid, int i);
// gridCoordinate(1) - gridCoordinate(0), widened.
double gridStep(const SpatialGrid& grid);

}  // namespace mv::states
