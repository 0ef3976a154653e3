// The two-pixel round pen's footprint: every pixel whose centre lies closer than 1 to the
// segment, decided exactly, and a segment's footprint drawn (a short one from its shape in the
// tables, step_shape_tables.h). Internal to the rasterizers; what every polyline runs through is
// inline.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "raster/geometry.h"
#include "raster/line_rasterizer.h"
#include "raster/step_shape_tables.h"

namespace mv::raster {
// Hidden visibility: the rasterizers' own, so that the compiler inlines them within a file as it
// would file-local functions (it assumes a position-independent build's may be replaced at load time).
namespace [[gnu::visibility("hidden")]] detail {

// The pixels of row py (relative to the segment's start) that the footprint of the segment to
// (dx, dy) covers: [first, last]; false when none.
bool footprintRow(long long dx, long long dy, long long py, long long& first, long long& last);

// The footprint of the segment a..b, any size, clipped to the picture.
[[gnu::noinline]] void wideSegmentClipped(const PixelTarget& t, Point a, Point b, std::uint32_t value);

// Pixels x0..x1 of row y, clipped to the picture.
inline void span(const PixelTarget& t, int y, int x0, int x1, std::uint32_t value) {
    if (y < 0 || y >= t.height) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, t.width - 1);
    std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(y) * t.stride;
    for (int x = x0; x <= x1; ++x) row[x] = value;
}

// Shapes of 2 to 4 pixels per row (every shape with dx <= 2) inside the picture: two stores of a
// pixel pair per row, at its start and at its end, overlapping for fewer than four. Row lengths
// vary from row to row and shape lengths from segment to segment; loops over them would cost
// more in mispredicted branches than the stores they save.
template <bool record = false>
inline void drawPairRows(std::uint32_t* start, std::ptrdiff_t step, const ShapeRow* rows, int paddedRows,
                         std::uint32_t value) {
    const std::uint64_t pair = value * 0x0000000100000001ull;
    for (int r = 0; r < paddedRows; r += shapeRowGroup) {
#pragma GCC unroll 4
        for (int k = 0; k < shapeRowGroup; ++k) {
            const ShapeRow e = rows[r + k];
            std::uint32_t* p = start + e.row * step + e.first;
            std::memcpy(p, &pair, sizeof pair);
            std::memcpy(p + e.last - 1, &pair, sizeof pair);
            noteWrite<record>(p, sizeof pair);
            noteWrite<record>(p + e.last - 1, sizeof pair);
        }
    }
}

// What wideSegmentClipped reads of the shapes for the segment a..b (its short segments' rows).
inline void noteClippedReads(Point a, Point b) {
    if (b.x < a.x) std::swap(a, b);
    const long long dx = static_cast<long long>(b.x) - a.x;
    const long long dy = static_cast<long long>(b.y) - a.y;
    const long long ady = dy < 0 ? -dy : dy;
    if (dx > maxShapeDx || ady > maxShapeDy) return;
    const ShapeRow* rows = wideShape<true>(static_cast<int>(dx), static_cast<int>(ady));
    noteRead<true>(rows, sizeof(ShapeRow) * static_cast<std::size_t>(ady + 2));
}

// The footprint of the segment a..b.
template <bool record = false>
inline void wideSegment(const PixelTarget& t, Point a, Point b, std::uint32_t value) {
    if (b.x < a.x) std::swap(a, b);
    const int dx = b.x - a.x, dy = b.y - a.y;  // no overflow for segments that reach the fast path
    const bool inside = a.x >= 1 && b.x < t.width && std::min(a.y, b.y) >= 1 && std::max(a.y, b.y) < t.height;
    const int ady = dy < 0 ? -dy : dy;
    if (inside && dx <= 2 && ady <= maxShapeDy) {
        bool pairRows;
        const ShapeRow* rows = wideShape<record>(dx, ady, &pairRows);
        if (pairRows) {
            noteRead<record>(rows, sizeof(ShapeRow) * static_cast<std::size_t>(paddedShapeRows(ady)));
            const std::ptrdiff_t stride = t.stride;
            const std::ptrdiff_t y0 = dy < 0 ? a.y : a.y - 1;
            drawPairRows<record>(t.pixels + y0 * stride + a.x, dy < 0 ? -stride : stride, rows, paddedShapeRows(ady),
                                 value);
            return;
        }
    }
    if constexpr (record) noteClippedReads(a, b);
    wideSegmentClipped(t, a, b, value);
}

// The polyline through points[0..count-1] segment by segment (a polyline whose points all
// coincide leaves the pen's dot).
template <bool record = false>
inline void drawWideSegments(const PixelTarget& t, const Point* points, int count, std::uint32_t value) {
    bool drawn = false;
    for (int k = 0; k + 1 < count; ++k) {
        // A zero-length segment adds nothing its neighbours do not cover.
        if (points[k] == points[k + 1]) continue;
        wideSegment<record>(t, points[k], points[k + 1], value);
        drawn = true;
    }
    // All points in one place: the pen's dot.
    if (!drawn && count > 0) wideSegment<record>(t, points[0], points[0], value);
}

}  // namespace detail
}  // namespace mv::raster
