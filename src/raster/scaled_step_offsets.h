// The moving curves at a layout scale drawn from their steps' stores as offsets in one picture's
// rows (ScaledStepOffsets, scaled_line_rasterizer.h), for the scale last drawn at. Internal to the
// rasterizers; the drawing is inline, as every curve of every scaled frame runs through it.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "raster/geometry.h"
#include "raster/lazy_table.h"
#include "raster/line_rasterizer.h"
#include "raster/scaled_footprint.h"
#include "raster/scaled_step_shapes.h"

namespace mv::raster {
// Hidden visibility: the rasterizers' own, so that the compiler inlines them within a file as it
// would file-local functions (it assumes a position-independent build's may be replaced at load time).
namespace [[gnu::visibility("hidden")]] detail {

// A step's stores as offsets in the picture's rows.
struct OffsetStep {
    std::unique_ptr<std::int32_t[]> stores;
    int groups[3] = {};  // as the shape's
};
// The steps of both pens (1 and 2), pen after pen.
struct OffsetSteps {
    OffsetStep steps[2 * stepSlots];
};

void makeStepOffsets(OffsetStep& step, int stride, const StepShape& shape);

}  // namespace detail

// The stores of the steps drawn on one picture as offsets in its rows, for one scale (hidden as
// the table in it is).
struct [[gnu::visibility("hidden")]] ScaledStepOffsets {
    int stride;
    int eighths = 0;  // the scale the offsets are for; 0 before the first step
    LazyTable<detail::OffsetSteps, std::size_t{2} * detail::stepSlots, TableSharing::owner> steps;
};

namespace [[gnu::visibility("hidden")]] detail {

// The picture's offsets are for this scale from now on.
inline void useScale(ScaledStepOffsets& o, int eighths) {
    if (o.eighths == eighths) return;
    o.steps.clear();
    for (OffsetStep& step : o.steps.contents().steps) step = OffsetStep{};
    o.eighths = eighths;
}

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
    useScale(o, eighths);
    const int stride = o.stride;
    const int pen = (width - 1) * stepSlots;
    const int shift = phaseShift(eighths);
    for (int k = 0; k + 1 < count; ++k) {
        const Point a = points[k];
        const int dy = points[k + 1].y - a.y;
        const int ux = a.x * eighths, uy = a.y * eighths;
        const int slot = pen + stepSlot(dy, ux & (phases - 1), uy & (phases - 1), shift);
        const OffsetStep& step =
            o.steps
                .at(slot,
                    [=, &table](OffsetSteps& s) {
                        makeStepOffsets(s.steps[slot], stride, stepShape(table, width, eighths, dy, ux, uy));
                    })
                .steps[slot];
        std::uint32_t* const origin =
            t.pixels + static_cast<std::ptrdiff_t>(uy >> phaseBits) * stride + (ux >> phaseBits);
        const std::int32_t* stores = storeAt<4>(origin, step.stores.get(), step.groups[0], value);
        stores = storeAt<2>(origin, stores, step.groups[1], value);
        storeAt<1>(origin, stores, step.groups[2], value);
    }
}

}  // namespace detail
}  // namespace mv::raster
