#include "raster/scaled_step_offsets.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "raster/lazy_table.h"
#include "raster/scaled_footprint.h"
#include "raster/scaled_line_rasterizer.h"

namespace mv::raster {
namespace [[gnu::visibility("hidden")]] detail {

namespace {

// A step's stores as offsets in the picture's rows.
struct OffsetStep {
    std::unique_ptr<std::int32_t[]> stores;
    int groups[3] = {};  // as the shape's
};
// The steps of both pens (1 and 2), pen after pen.
struct OffsetSteps {
    OffsetStep steps[2 * stepSlots];
};

}  // namespace
}  // namespace detail

// The stores of the steps drawn on one picture as offsets in its rows, for one scale.
struct ScaledStepOffsets {
    int stride;
    int quarters = 0;  // the scale the offsets are for; 0 before the first step
    LazyTable<detail::OffsetSteps, 2 * detail::stepSlots, TableSharing::owner> steps;
};

ScaledStepOffsets* createScaledStepOffsets(int stride) {
    auto* o = new ScaledStepOffsets;
    o->stride = stride;
    return o;
}

void deleteScaledStepOffsets(ScaledStepOffsets* offsets) { delete offsets; }

namespace [[gnu::visibility("hidden")]] detail {

namespace {

// The picture's offsets are for this scale from now on.
void useScale(ScaledStepOffsets& o, int quarters) {
    if (o.quarters == quarters) return;
    o.steps.clear();
    for (OffsetStep& step : o.steps.contents().steps) step = OffsetStep{};
    o.quarters = quarters;
}

void makeStepOffsets(OffsetStep& step, int stride, const StepShape& shape) {
    const int n = (shape.groups[0] + shape.groups[1] + shape.groups[2]) * storeGroup;
    step.stores = std::make_unique<std::int32_t[]>(static_cast<std::size_t>(std::max(n, 1)));
    for (int k = 0; k < n; ++k) step.stores[k] = shape.stores[k].row * stride + shape.stores[k].column;
    std::copy(shape.groups, shape.groups + 3, step.groups);
}

}  // namespace

bool drawCurveSteps(const PixelTarget& t, StepTable& table, const Point* points, int count, std::uint32_t value,
                    int width, int quarters) {
    ScaledStepOffsets& o = *t.scaledSteps;
    if (o.stride != t.stride) return false;
    useScale(o, quarters);
    const int stride = o.stride;
    const int pen = (width - 1) * stepSlots;
    for (int k = 0; k + 1 < count; ++k) {
        const Point a = points[k];
        const int dy = points[k + 1].y - a.y;
        const int ux = a.x * quarters, uy = a.y * quarters;
        const int slot = pen + stepSlot(dy, ux & 3, uy & 3);
        const OffsetStep& step = o.steps
                                     .at(slot,
                                         [&](OffsetSteps& s) {
                                             makeStepOffsets(s.steps[slot], stride,
                                                             stepShape(table, width, quarters, dy, ux, uy));
                                         })
                                     .steps[slot];
        std::uint32_t* const origin = t.pixels + static_cast<std::ptrdiff_t>(uy >> 2) * stride + (ux >> 2);
        const std::int32_t* stores = storeAt<4>(origin, step.stores.get(), step.groups[0], value);
        stores = storeAt<2>(origin, stores, step.groups[1], value);
        storeAt<1>(origin, stores, step.groups[2], value);
    }
    return true;
}

bool curveInside(const PixelTarget& t, const PolylineExtent& e, int width, int quarters) {
    if (!e.curveSteps) return false;
    if (std::max(std::abs(e.left), std::abs(e.right)) > maxTableCoordinate ||
        std::max(std::abs(e.top), std::abs(e.bottom)) > maxTableCoordinate) {
        return false;
    }
    // Every pixel of a step's footprint lies within `margin` device pixels of its end points.
    const ScaledPen pen = scaledPen(width, quarters);
    const int margin =
        static_cast<int>((std::max({pen.thinCap, pen.thinRadius, pen.roundRadius}) + pen.thinOffset) / unitsPerPixel) + 3;
    return ((e.left * quarters) >> 2) - margin >= 0 && ((e.top * quarters) >> 2) - margin >= 0 &&
           ((e.right * quarters) >> 2) + margin < t.width && ((e.bottom * quarters) >> 2) + margin < t.height;
}

}  // namespace detail
}  // namespace mv::raster
