// The moving curves at a layout scale drawn from their steps' stores as offsets in one picture's
// rows (ScaledStepOffsets, scaled_line_rasterizer.h), for the scale last drawn at. Internal to the
// rasterizers; the drawing is inline, as every curve of every scaled frame runs through it.
//
// A step's stores lie in one block: its three group counts, then its offsets, the blocks of the
// steps drawn one after another in a few large chunks. A step drawn is then one load of its
// block's address and the block itself, a cache line or two read in order; at an odd number of
// eighths, where a curve meets some thousands of different steps, they fit the caches.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

#include "raster/geometry.h"
#include "raster/line_rasterizer.h"
#include "raster/scaled_footprint.h"
#include "raster/scaled_step_shapes.h"

namespace mv::raster {

// The stores of the steps drawn on one picture as offsets in its rows, for one scale (hidden as
// the tables in it are).
struct [[gnu::visibility("hidden")]] ScaledStepOffsets {
    explicit ScaledStepOffsets(int rowStride);
    int stride;
    int eighths = 0;  // the scale the offsets are for; 0 before the first step
    // Each slot's block (nullptr until the step is first drawn), the slots of both pens (1 and 2),
    // pen after pen.
    std::unique_ptr<const std::int32_t*[]> blocks;
    // The chunks the blocks lie in; the last one is filled from `free` on.
    std::vector<std::unique_ptr<std::int32_t[]>> chunks;
    std::int32_t* free = nullptr;
    std::size_t left = 0;
    std::size_t words = 0;  // in blocks so far, for the scale
    int steps = 0;          // slots filled so far
    int footprints = 0;     // different blocks among them
    // The blocks made so far by a hash of their contents: a step whose stores are those of a
    // step already drawn (a few rows more or less of the same steep line, the same pixels from
    // a neighbouring phase) shares its block, so that the frames read fewer cache lines.
    std::unordered_map<std::uint64_t, const std::int32_t*> byContents;
};

namespace [[gnu::visibility("hidden")]] detail {

constexpr int blockHeader = 4;  // the three group counts and the number of offsets, so that offsets align

// The block of the step with `shape`, made for the picture's stride.
const std::int32_t* makeStepOffsets(ScaledStepOffsets& o, int slot, const StepShape& shape);

// The picture's offsets are for this scale from now on.
void useScale(ScaledStepOffsets& o, int eighths);

// Whether every step of the polyline is a curve's step whose footprint lies inside the picture.
inline bool curveInside(const PixelTarget& t, const PolylineExtent& e, int width, int eighths) {
    if (!e.curveSteps) return false;
    if (std::max(std::abs(e.left), std::abs(e.right)) > maxTableCoordinate ||
        std::max(std::abs(e.top), std::abs(e.bottom)) > maxTableCoordinate) {
        return false;
    }
    // Every pixel of a step's footprint lies within `margin` device pixels of its end points.
    const ScaledPen pen = scaledPen(width, eighths);
    const int margin =
        static_cast<int>((std::max({pen.thinCap, pen.thinRadius, pen.roundRadius}) + pen.thinOffset - pen.roundOffset) /
                         unitsPerPixel) +
        3;
    return ((e.left * eighths) >> phaseBits) - margin >= 0 && ((e.top * eighths) >> phaseBits) - margin >= 0 &&
           ((e.right * eighths) >> phaseBits) + margin < t.width &&
           ((e.bottom * eighths) >> phaseBits) + margin < t.height;
}

// Such a curve, on a picture with offsets for its stride (t.scaledSteps).
inline void drawCurveSteps(const PixelTarget& t, StepTable& table, const Point* points, int count, std::uint32_t value,
                           int width, int eighths) {
    ScaledStepOffsets& o = *t.scaledSteps;
    if (o.eighths != eighths) useScale(o, eighths);
    const int stride = o.stride;
    const int pen = (width - 1) * stepSlots;
    const int shift = phaseShift(eighths);
    for (int k = 0; k + 1 < count; ++k) {
        const Point a = points[k];
        const int dy = points[k + 1].y - a.y;
        const int ux = a.x * eighths, uy = a.y * eighths;
        const int slot = pen + stepSlot(dy, ux & (phases - 1), uy & (phases - 1), shift);
        const std::int32_t* block = o.blocks[slot];
        if (!block) [[unlikely]]
            block = makeStepOffsets(o, slot, stepShape(table, width, eighths, dy, ux, uy));
        std::uint32_t* const origin =
            t.pixels + static_cast<std::ptrdiff_t>(uy >> phaseBits) * stride + (ux >> phaseBits);
        const std::int32_t* stores = storeAt<4>(origin, block + blockHeader, block[0], value);
        stores = storeAt<2>(origin, stores, block[1], value);
        storeAt<1>(origin, stores, block[2], value);
    }
}

}  // namespace detail
}  // namespace mv::raster
