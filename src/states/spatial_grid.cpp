/*
 * Turns point indices into picometres; the browser edition's solver matches gridStep bit for bit,
 * so its rounding matters.
 */
#include "states/spatial_grid.h"

namespace mv::states {

float gridCoordinate(const SpatialGrid& grid, int i) {
    const std::int32_t pixels = grid.pixelsPerStep * i - grid.originPixel;
    return static_cast<float>(pixels) * grid.pmPerPixel;
}

double gridStep(const SpatialGrid& grid) {
    return static_cast<double>(gridCoordinate(grid, 1) - gridCoordinate(grid, 0));
}

}  // namespace mv::states
