// The footprints of short segments, worked out once, the first time each is drawn, and shared by
// every picture and drawing thread: the two-pixel pen's shape of a segment by its extent, and the
// one-pixel line of a curve's step (two columns to the right) by its rise. Internal to the
// rasterizers.
#pragma once
#include <cstddef>
#include <cstdint>

#include "raster/lazy_table.h"
#include "raster/line_rasterizer.h"

namespace mv::raster {
// Hidden visibility: the rasterizers' own, so that the compiler inlines them within a file as it
// would file-local functions (it assumes a position-independent build's may be replaced at load time).
namespace [[gnu::visibility("hidden")]] detail {

// Shapes of the two-pixel pen by the segment's extent (dx, dy) with 0 <= dx <= maxShapeDx and
// 0 <= dy <= maxShapeDy: rows -1..dy relative to the start, each as row, first column and last
// column. Curves of 2-pixel steps need only dx = 2.
constexpr int maxShapeDx = 4;
constexpr int maxShapeDy = 127;
// A shape's rows are padded to a multiple of 4 by repeating its last row, so that rows are
// drawn four at a time.
constexpr int shapeRowGroup = 4;
constexpr int paddedShapeRows(int dy) { return (dy + 2 + shapeRowGroup - 1) / shapeRowGroup * shapeRowGroup; }
struct ShapeStarts {
    int start[maxShapeDy + 2];
    constexpr ShapeStarts() : start{} {
        for (int dy = 0; dy <= maxShapeDy; ++dy) start[dy + 1] = start[dy] + paddedShapeRows(dy);
    }
};
inline constexpr ShapeStarts shapeStarts;
constexpr int rowsPerShapeColumn = shapeStarts.start[maxShapeDy + 1];

// Pixels first .. first + last of the row'th row of the shape (row 0 is row -1 of the segment).
struct ShapeRow {
    std::int8_t first;
    std::uint8_t last;
    std::uint16_t row;
};
struct WideShapes {
    // Every row has 2 to 4 pixels (so two overlapping pixel-pair stores cover it).
    bool pairRows[maxShapeDx + 1][maxShapeDy + 1];
    ShapeRow rows[maxShapeDx + 1][rowsPerShapeColumn];
};
using WideShapeTable = LazyTable<WideShapes, std::size_t{maxShapeDx + 1} * (maxShapeDy + 1), TableSharing::threads>;
extern WideShapeTable wideShapes;

void fillWideShape(WideShapes& shapes, int dx, int dy);

// The recorder of what the drawing reads of the tables (line_rasterizer.h), while one is set.
extern TableReadRecorder* tableReads;
template <bool record>
[[gnu::always_inline]] inline void noteRead(const void* at, std::size_t bytes) {
    if constexpr (record) tableReads->read(at, bytes);
}
template <bool record>
[[gnu::always_inline]] inline void noteWrite(const void* at, std::size_t bytes) {
    if constexpr (record) tableReads->write(at, bytes);
}

// The shape of the segment by (dx, dy), and whether its rows are all of 2 to 4 pixels.
template <bool record = false>
inline const ShapeRow* wideShape(int dx, int dy, bool* pairRows = nullptr) {
    const std::size_t slot = static_cast<std::size_t>(dx) * (maxShapeDy + 1) + static_cast<std::size_t>(dy);
    WideShapes& s = wideShapes.at(slot, [=](WideShapes& shapes) { fillWideShape(shapes, dx, dy); });
    noteRead<record>(wideShapes.flag(slot), WideShapeTable::flagSize);
    if (pairRows) {
        *pairRows = s.pairRows[dx][dy];
        noteRead<record>(&s.pairRows[dx][dy], sizeof(bool));
    }
    return s.rows[dx] + shapeStarts.start[dy];
}

// The one-pixel lines of curve steps, from a point to the point two columns to its right and dy
// rows down (dy in -maxShapeDy..maxShapeDy): their pixels relative to the start, by the
// stroker's own stepping, padded to a multiple of 4 by repeating the last pixel.
constexpr int thinStepGroup = 4;
// One pixel per row (or per column for |dy| below 3): at most maxShapeDy + 1, padded.
constexpr int thinStepSlot = (maxShapeDy + 1 + thinStepGroup - 1) / thinStepGroup * thinStepGroup;
constexpr int curveStepShapes = 2 * maxShapeDy + 1;  // dy from -maxShapeDy to maxShapeDy

struct ThinPixel {
    std::int16_t row;
    std::int16_t column;
};
struct ThinSteps {
    std::uint8_t count[curveStepShapes];  // pixels before padding
    ThinPixel pixels[curveStepShapes][thinStepSlot];
};
using ThinStepTable = LazyTable<ThinSteps, curveStepShapes, TableSharing::threads>;
extern ThinStepTable thinSteps;

void fillThinStep(ThinSteps& steps, int dy);

// The pixels of the step by dy, and how many there are before padding.
inline const ThinPixel* thinStep(int dy, int* count) {
    const int slot = dy + maxShapeDy;
    ThinSteps& s = thinSteps.at(static_cast<std::size_t>(slot), [=](ThinSteps& steps) { fillThinStep(steps, dy); });
    *count = s.count[slot];
    return s.pixels[slot];
}

}  // namespace detail
}  // namespace mv::raster
