/*
 * Computes single entries of two shared tables: a wide segment's rows from footprintRow, and a
 * thin curve step's pixels from stepThinLine. Both pad an entry with its last element, which only
 * redraws the same pixels.
 */
#include "raster/step_shape_tables.h"

#include <algorithm>

#include "raster/thin_line_steps.h"
#include "raster/wide_footprint.h"

namespace mv::raster {
namespace [[gnu::visibility("hidden")]] detail {

constinit WideShapeTable wideShapes;
constinit ThinStepTable thinSteps;

void fillWideShape(WideShapes& shapes, int dx, int dy) {
    ShapeRow* rows = shapes.rows[dx] + shapeStarts.start[dy];
    bool pairs = true;
    const int rowCount = dy + 2;
    for (int r = 0; r < paddedShapeRows(dy); ++r) {
        const int row = std::min(r, rowCount - 1);
        // Starts as an empty row: when footprintRow finds no pixels, last - first stays -1 and
        // pairs turns false.
        long long first = 0, last = -1;
        (void)footprintRow(dx, dy, row - 1, first, last);
        pairs = pairs && last - first >= 1 && last - first <= 3;
        rows[r] = ShapeRow{static_cast<std::int8_t>(first), static_cast<std::uint8_t>(last - first),
                           static_cast<std::uint16_t>(row)};
    }
    shapes.pairRows[dx][dy] = pairs;
}

void fillThinStep(ThinSteps& steps, int dy) {
    const int slot = dy + maxShapeDy;
    ThinPixel* p = steps.pixels[slot];
    int n = 0;
    stepThinLine(0, 0, 2 * 64, dy * 64, [&](int x, int y) {
        if (n < thinStepSlot) p[n++] = ThinPixel{static_cast<std::int16_t>(y), static_cast<std::int16_t>(x)};
    });
    steps.count[slot] = static_cast<std::uint8_t>(n);
    // Needs n of at least 1; dy = 0 gives 3 pixels, so entries 3 to 127 repeat the third.
    for (int k = n; k < thinStepSlot; ++k) p[k] = p[n - 1];
}

}  // namespace detail
}  // namespace mv::raster
